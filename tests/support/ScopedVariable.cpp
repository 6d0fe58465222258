#include "ScopedVariable.h"

ScopedVariable::ScopedVariable(const char* name, const QByteArray& value) : name_(name)
{
    if (qEnvironmentVariableIsSet(name_))
        previous_ = qgetenv(name_);
    Set(value);
}

ScopedVariable::~ScopedVariable()
{
    if (previous_)
        qputenv(name_, *previous_);
    else
        qunsetenv(name_);
}

void ScopedVariable::Set(const QByteArray& value) const { qputenv(name_, value); }
