/*
 * Stores the text and its arguments apart and joins them only when the text is printed or asked
 * for, so arguments may be added in steps. For transport everything becomes one line of escaped
 * fields, which is read back in the same order.
 */
#include "host/sim/scripting/translatableStream.h"

#include "host/sim/objects/objectManager.h"
#include "host/sim/simManager.h"

#include <charconv>

DtTranslatableStream::DtTranslatableStream(DtZyrObject const* object)
{
    if (object)
        object_ = object->reference();
}

void DtTranslatableStream::addTranslatableString(DtString const& text, DtString const& context)
{
    // The text grows, while the context of the latest call replaces the one before.
    text_ += text;
    context_ = context;
}

DtTranslatableStream& DtTranslatableStream::argString(std::string const& value)
{
    arguments_.emplace_back(value);
    return *this;
}

DtTranslatableStream& DtTranslatableStream::argNumber(double value)
{
    return argString(DtString(value));
}

DtString DtTranslatableStream::string() const
{
    // One pass, so that a value which looks like a placeholder is not filled in its turn.
    DtString filled;
    char const* const end = text_.data() + text_.size();
    for (char const* next = text_.data(); next != end;) {
        std::size_t number = 0;
        // Reads all digits after the percent sign, so %12 means the twelfth argument and never the
        // first followed by a 2. Without digits the number stays 0 and the sign is copied as it
        // is. With the arguments "a" and "%1", the text "%1 of %2" becomes "a of %1".
        char const* const after = *next == '%' ? std::from_chars(next + 1, end, number).ptr : next;
        if (number >= 1 && number <= arguments_.size()) {
            filled += arguments_[number - 1];
            next = after;
        } else {
            filled += *next++;
        }
    }
    return filled;
}

void DtTranslatableStream::print(DtLogLevel level) const
{
    (object_.isValid() ? object_->stream(level) : DtLogLine(level)) << *this << '\n';
}

DtString DtTranslatableStream::serialize() const
{
    // deserialize() counts on this order: object, context, text, then any number of arguments.
    std::vector<DtString> fields{object_.uuid().string(), context_, text_};
    fields.insert(fields.end(), arguments_.begin(), arguments_.end());
    for (DtString& field : fields)
        field = DtEscapeField(field, ";");
    return DtJoin(fields, ";");
}

bool DtTranslatableStream::deserialize(DtString const& text)
{
    constexpr int leadingFields = 3;
    auto fields = text.tokenize(';');
    if (fields.size() < leadingFields)
        return false;
    // Unescaped only after the split, or a semicolon inside a value would separate fields.
    for (DtString& field : fields)
        field = DtUnescapeField(field);

    DtUUID const uuid(fields[0]);
    // Without a prior init() there is no manager to ask, and the reference holds just the
    // identifier.
    object_ = simManager_ ? simManager_->objectManager().lookup(uuid) : DtSharedZyrObjectReference(uuid);
    context_ = fields[1];
    text_ = fields[2];
    arguments_.assign(fields.begin() + leadingFields, fields.end());
    return true;
}

std::ostream& operator<<(std::ostream& stream, DtTranslatableStream const& text)
{
    return stream << text.string();
}
