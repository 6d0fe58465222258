#pragma once

#include <QByteArray>

#include <optional>

// Sets an environment variable, or unsets it when given nothing, for as long
// as it lives, then puts back what was there before, or nothing.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<QByteArray>& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

    void Set(const std::optional<QByteArray>& value) const;

private:
    const char* name_;
    std::optional<QByteArray> previous_;
};
