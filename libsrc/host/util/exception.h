// The host's exceptions.
#pragma once

#include <stdexcept>
#include <string>

class DtException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A family of exceptions that can be caught apart by number.
template <int Code>
class DtTemplatedException : public DtException {
public:
    using DtException::DtException;
};
