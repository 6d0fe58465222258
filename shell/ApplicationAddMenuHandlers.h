#pragma once

// Binds the main menu's commands by item name to the application object's
// handlers. Runs once at start-up, once the application has its menu bar.
void ApplicationAddMenuHandlers();
