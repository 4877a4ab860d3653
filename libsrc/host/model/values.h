// The reader-writers that hold one value.
#pragma once

#include "host/geo/frames.h"
#include "host/model/readerWriter.h"
#include "host/util/entityType.h"
#include "host/util/uuid.h"

#include <cstdint>

// Keeps one value behind a named reader-writer. The structs below choose the Value and a type
// name; those whose range is narrower override setValue() and pass the converted value down to the
// base, so value() gives back what was kept and not what was passed in.
template <class Value>
class DtRwValue : public DtReaderWriter {
public:
    // The default comes from zero() and not from Value(), which would leave a vector's coordinates
    // unset.
    explicit DtRwValue(DtString name = {}, Value value = zero())
        : DtReaderWriter(std::move(name)), value_(std::move(value))
    {
    }

    // The reference is to the held value itself, so a later setValue() shows through it. Copy it
    // to keep the old value.
    Value const& value() const { return value_; }
    /// A type that is narrower than its Value keeps what fits.
    virtual void setValue(Value const& value) { value_ = value; }

    DtString prettyPrint() const override
    {
        // Chosen at compile time, so a Value needs to support only its own branch: vectors first,
        // then whatever has a string() method, such as DtSphere, and the rest by conversion to
        // DtString.
        if constexpr (std::is_same_v<Value, DtVector64>)
            return DtVectorToString(value_);
        else if constexpr (requires { value_.string(); })
            return value_.string();
        else
            return DtString(value_);
    }

private:
    static Value zero()
    {
        // A fixed-size Eigen vector's default constructor sets nothing, so it must be asked for
        // zeros. Value() does give zero or false for the plain numbers and bool.
        if constexpr (std::is_same_v<Value, DtVector64>)
            return DtVector64::Zero();
        else
            return Value();
    }

    Value value_;
};

struct DtRwBoolean : DtRwTyped<DtRwBoolean, DtRwValue<bool>> {
    static constexpr auto typeName = "DtRwBoolean";
    using DtRwTyped::DtRwTyped;
};

struct DtRwInt : DtRwTyped<DtRwInt, DtRwValue<int>> {
    static constexpr auto typeName = "DtRwInt";
    using DtRwTyped::DtRwTyped;
};

struct DtRwInt8 : DtRwTyped<DtRwInt8, DtRwInt> {
    static constexpr auto typeName = "DtRwInt8";
    using DtRwTyped::DtRwTyped;
    // Wraps round and does not clamp: 200 is kept as -56, and 300 as 44.
    void setValue(int const& value) override { DtRwInt::setValue(static_cast<std::int8_t>(value)); }
};

struct DtRwInt16 : DtRwTyped<DtRwInt16, DtRwInt> {
    static constexpr auto typeName = "DtRwInt16";
    using DtRwTyped::DtRwTyped;
    // Wraps likewise at 16 bits: 40000 is kept as -25536.
    void setValue(int const& value) override { DtRwInt::setValue(static_cast<std::int16_t>(value)); }
};

// Needs no setValue() of its own, since the int that it inherits is already as wide.
struct DtRwInt32 : DtRwTyped<DtRwInt32, DtRwInt> {
    static constexpr auto typeName = "DtRwInt32";
    using DtRwTyped::DtRwTyped;
};

/// Shares the integer operations, through which its 32 bits pass unchanged.
struct DtRwUnsigned : DtRwTyped<DtRwUnsigned, DtRwInt> {
    static constexpr auto typeName = "DtRwUnsigned";
    using DtRwTyped::DtRwTyped;
    // Reads the same 32 bits without a sign: a held -1 gives 4294967295.
    std::uint32_t unsignedValue() const { return static_cast<std::uint32_t>(value()); }
    // The inherited version would print the upper half of the range as negative numbers.
    DtString prettyPrint() const override { return DtString(unsignedValue()); }
};

/// A force's number, which is one byte.
struct DtRwForceType : DtRwTyped<DtRwForceType, DtRwValue<int>> {
    static constexpr auto typeName = "DtRwForceType";
    using DtRwTyped::DtRwTyped;
    // The result lies between 0 and 255: 256 becomes 0, and -1 becomes 255.
    void setValue(int const& force) override { DtRwValue::setValue(static_cast<std::uint8_t>(force)); }
};

struct DtRwReal : DtRwTyped<DtRwReal, DtRwValue<double>> {
    static constexpr auto typeName = "DtRwReal";
    using DtRwTyped::DtRwTyped;
};

struct DtRwReal32 : DtRwTyped<DtRwReal32, DtRwReal> {
    static constexpr auto typeName = "DtRwReal32";
    using DtRwTyped::DtRwTyped;
    // Rounds to the nearest float but still holds a double, so 0.1 reads back as about
    // 0.1000000015 and does not compare equal to the double 0.1.
    void setValue(double const& value) override { DtRwReal::setValue(static_cast<float>(value)); }
};

// Keeps the full double, as it inherits setValue() from DtRwReal unchanged.
struct DtRwReal64 : DtRwTyped<DtRwReal64, DtRwReal> {
    static constexpr auto typeName = "DtRwReal64";
    using DtRwTyped::DtRwTyped;
};

struct DtRwRangeRingItem : DtRwTyped<DtRwRangeRingItem, DtRwReal> {
    static constexpr auto typeName = "DtRwRangeRingItem";
    using DtRwTyped::DtRwTyped;
};

struct DtRwString : DtRwTyped<DtRwString, DtRwValue<DtString>> {
    static constexpr auto typeName = "DtRwString";
    using DtRwTyped::DtRwTyped;
};

/// The name of an animation model's file.
struct DtRwAnimationModelString : DtRwTyped<DtRwAnimationModelString, DtRwString> {
    static constexpr auto typeName = "DtRwAnimationModelString";
    using DtRwTyped::DtRwTyped;
};

struct DtRwUUID : DtRwTyped<DtRwUUID, DtRwValue<DtUUID>> {
    static constexpr auto typeName = "DtRwUUID";
    using DtRwTyped::DtRwTyped;
};

/// A reference to an object, kept as its identifier's text.
struct DtRwObjectName : DtRwTyped<DtRwObjectName, DtRwString> {
    static constexpr auto typeName = "DtRwObjectName";
    using DtRwTyped::DtRwTyped;
    // Built anew from the text on each call, so it follows setValue(); a caller that compares it
    // often should keep the result.
    DtUUID uuid() const { return DtUUID(value()); }
};

struct DtRwEntityType : DtRwTyped<DtRwEntityType, DtRwValue<DtEntityType>> {
    static constexpr auto typeName = "DtRwEntityType";
    using DtRwTyped::DtRwTyped;
};

struct DtRwObjectType : DtRwTyped<DtRwObjectType, DtRwValue<DtObjectType>> {
    static constexpr auto typeName = "DtRwObjectType";
    using DtRwTyped::DtRwTyped;
};

/// A geocentric position.
struct DtRwVector : DtRwTyped<DtRwVector, DtRwValue<DtVector64>> {
    static constexpr auto typeName = "DtRwVector";
    using DtRwTyped::DtRwTyped;
};

/// A body vector: forward, right, down.
struct DtRwOffsetVector : DtRwTyped<DtRwOffsetVector, DtRwValue<DtVector64>> {
    static constexpr auto typeName = "DtRwOffsetVector";
    using DtRwTyped::DtRwTyped;
};

struct DtRwTaitBryan : DtRwTyped<DtRwTaitBryan, DtRwValue<DtTaitBryan>> {
    static constexpr auto typeName = "DtRwTaitBryan";
    using DtRwTyped::DtRwTyped;
};

struct DtSphere {
    // Zeroed here because DtRwValue makes its default sphere with Value(), which relies on these
    // initialisers.
    DtVector64 centerVector = DtVector64::Zero();
    double radius = 0;

    // DtRwValue::prettyPrint() picks this up by its name and prints the centre, a space and the
    // radius.
    DtString string() const { return DtVectorToString(centerVector) + " " + DtString(radius); }
};

/// A sphere round a geocentric position.
struct DtRwSphere : DtRwTyped<DtRwSphere, DtRwValue<DtSphere>> {
    // Not the struct's own name, unlike the other type names here, so the one cannot be derived
    // from the other.
    static constexpr auto typeName = "DtRwSphereType";
    using DtRwTyped::DtRwTyped;
};
