#include "ScopedVariable.h"

ScopedVariable::ScopedVariable(const char* name, const std::optional<QByteArray>& value) : name_(name)
{
    if (qEnvironmentVariableIsSet(name_))
        previous_ = qgetenv(name_);
    Set(value);
}

ScopedVariable::~ScopedVariable() { Set(previous_); }

void ScopedVariable::Set(const std::optional<QByteArray>& value) const
{
    if (value)
        qputenv(name_, *value);
    else
        qunsetenv(name_);
}
