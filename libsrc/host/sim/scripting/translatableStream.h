// A text for the user, kept apart from its arguments so that a display can show it in the user's language.
// The context tells the translator whose text it is. This host has one language: the one it was written in.
//
//     zyr:trUtf8("%1 is %2 m away"):arg(target:getName()):arg(range):printInfo()
#pragma once

#include "host/sim/objects/objectReference.h"
#include "host/util/asciiSerializable.h"
#include "host/util/log.h"

class DtSimManager;

class DtTranslatableStream : public DtAsciiSerializable {
public:
    DtTranslatableStream() = default;
    /// An empty text that prints on that object's streams.
    explicit DtTranslatableStream(DtZyrObject const* object);
    DtTranslatableStream(DtString const& text, DtString const& context) { addTranslatableString(text, context); }

    /// Appends to the text, which takes that context.
    void addTranslatableString(DtString const& text, DtString const& context);
    DtString const& context() const { return context_; }

    /// Each gives the next placeholder its value: %1, then %2, and so on.
    virtual DtTranslatableStream& argString(std::string const& value);
    virtual DtTranslatableStream& argNumber(double value);
    DtTranslatableStream& arg(std::string const& value) { return argString(value); }

    /// The text with its placeholders filled. One that has no value yet stays as it is.
    DtString string() const;

    virtual void printError() const { print(DtLogLevel::Error); }
    virtual void printWarn() const { print(DtLogLevel::Warn); }
    virtual void printInfo() const { print(DtLogLevel::Info); }
    virtual void printDebug() const { print(DtLogLevel::Debug); }
    virtual void printVerbose() const { print(DtLogLevel::Verbose); }

    DtString objectType() const override { return "TranslatableStream"; }
    DtString serialize() const override;
    bool deserialize(DtString const& text) override;
    void init(void* simManager) override { simManager_ = static_cast<DtSimManager*>(simManager); }

private:
    void print(DtLogLevel level) const;

    DtSimManager* simManager_ = nullptr;
    DtSharedZyrObjectReference object_;
    DtString text_;
    DtString context_;
    std::vector<DtString> arguments_;
};

std::ostream& operator<<(std::ostream& stream, DtTranslatableStream const& text);
