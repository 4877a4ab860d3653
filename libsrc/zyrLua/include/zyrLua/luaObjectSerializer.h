// Turns a script's variables into the text of a checkpoint, and back. Keys and values alike carry their type in
// front, so that
//
//     patrol = {leg = 2}
//
// becomes
//
//     string:patrol:table:{string:leg:number:2:|}:|
//
// A userdata is written by the functions that the host has registered for its class; the library registers none.
// The members reach each other through their virtual calls, so a derived class can replace any step.
// For the simulation thread only.
#pragma once

#include "zyrLua/export.h"
#include "zyrLua/luaBinding.h"

#include <functional>
#include <map>
#include <set>
#include <typeinfo>
#include <unordered_set>

class DtAsciiSerializable;
class DtSimManager;

class ZYRLUA_API DtLuaObjectSerializer {
public:
    /// Returns a new, empty object.
    using Creator = DtAsciiSerializable* (*)();
    /// Is offered every userdata. False declines one of another class.
    using Serializer = std::function<bool(luabind::object const& value, DtString& text)>;
    /// Returns no value, nil or false when it cannot read the text.
    using Deserializer =
        std::function<luabind::object(lua_State* state, DtString const& typeName, DtString const& text)>;

    /// How many tables may lie within each other, in writing and in reading.
    static constexpr int maxNesting = 1000;

    /// The caller owns the result.
    static DtLuaObjectSerializer* create(DtSimManager* simManager);
    /// Makes this the one that scripts are saved with. It stays the caller's.
    static void setFactory(DtLuaObjectSerializer* serializer);
    /// Null until the host has installed one.
    static DtLuaObjectSerializer* instance();

    DtLuaObjectSerializer(DtLuaObjectSerializer const&) = delete;
    DtLuaObjectSerializer& operator=(DtLuaObjectSerializer const&) = delete;
    virtual ~DtLuaObjectSerializer();

    /// A new object that knows the simulation manager, or null for an unknown type. The caller owns it, and fills
    /// it: the text is not read here.
    virtual DtAsciiSerializable* createInstance(DtString const& typeName, DtString const& text);
    /// The last registration under a name wins.
    virtual void registerCreatorFunc(DtString const& typeName, Creator creator);
    virtual void registerDeserializerFunc(DtString const& typeName, Deserializer deserializer);
    virtual void registerSerializerFunc(DtString const& typeName, Serializer serializer);

    // Called on their own, outside a save or a restore, the four that walk tables need no protected call around them.
    // Where Lua raises an error within one, as when memory runs out, it has no effect on later calls: serializeObject
    // returns false, the two readers return the text that they were given, and parseTableKeyValsToBuffer throws a
    // DtTemplatedException<300>. The writers then have appended nothing. A registered serializer or deserializer may
    // call them too, also in a protected call of its own: however that call ends, it leaves every walk its full depth.
    // Without such a call, a Lua error in a walk that one calls within a save or a restore, as from a __newindex that
    // raises or for lack of memory, ends the whole save or restore, which then reports it: it is no DtException, and
    // the serializer does not try to catch it.

    /// Appends the value, or nothing when it returns false. Visited are the tables that a table lies within; other
    /// values are not told of them. Throws when tables go too deep.
    virtual bool serializeObject(luabind::object const& value, std::string& out, std::vector<luabind::object> visited);
    /// Consumes one value, and returns the rest of the text. A table that the value holds already is filled.
    /// Throws a DtTemplatedException<300> for malformed text.
    virtual char const* deserializeObject(lua_State* state, char const* text, luabind::object& value);
    virtual bool doesSerializerExist(DtString const& typeName);
    virtual DtSimManager& simManager();

    /// Both append. After a failure, what they have appended is of no use. A shared table is written once for each path
    /// to it, and they fail at once where that would be out of all proportion.
    virtual bool saveLuaScriptGlobals(lua_State* state, std::string& out);
    virtual bool saveLuaScriptTable(lua_State* state, std::string const& name, luabind::object const& value,
                                    std::string& out);
    /// Merges what either of them wrote into the globals, but never two different tables into one. What was read before
    /// a failure stays.
    virtual bool loadLuaScriptGlobals(lua_State* state, DtString const& text);

    /// An ignored key is left out of every table, not only of the globals.
    virtual void addKeyToIgnore(std::string const& key);
    virtual void removeKeyToIgnore(std::string const& key);

    /// Reads entries up to the table's closing brace, and returns the position after it.
    virtual char const* parseBufferToTableKeyVals(lua_State* state, luabind::object& table, char const* text);
    /// Appends the entries, or none when the table is one of the visited.
    virtual void parseTableKeyValsToBuffer(luabind::object const& table, std::string& out,
                                           std::vector<luabind::object> visited);

    virtual bool needsEscaping(DtString const& text) const;
    virtual void applyStandardEscapes(DtString& text);
    virtual bool needsUnescaping(DtString& text) const;
    virtual void unapplyStandardEscapes(DtString& text);

    /// The name of a registered serializer is ignored too: it is the global that holds the class.
    virtual bool isKeyToIgnore(DtString const& key);
    virtual bool IsALoadedPackage(lua_State* state, char const* name);
    /// Copies the text up to a separator that is not escaped, escapes included, and returns the position after it.
    virtual char const* nextToken(char separator, char const* text, DtString& token);

protected:
    explicit DtLuaObjectSerializer(DtSimManager* simManager);

private:
    class TableSeparator;

    /// Passing a plain value through a luabind::object costs a reference, which is a third of all the work, and only a
    /// derived class can tell when we spare it that.
    bool isDerived() const { return typeid(*this) != typeid(DtLuaObjectSerializer); }

    /// Throws a DtTemplatedException<300> for tables that are too deep, or that would be written too many times over.
    void requireWritable(luabind::object const& value);
    void writeEscaped(std::string_view typeName, DtString text, std::string& out);
    bool writeUserdata(luabind::object const& value, std::string& out);
    /// Both are about the key and the value on top of the stack.
    bool isLeftOut(lua_State* state, int keyType, int valueType);
    void writeEntry(lua_State* state, std::string& out, std::vector<luabind::object> const& visited);

    /// A key that is a table or a userdata is read as a new one each time, and a shared table is read once for each
    /// path to it. False for such a key, below its value on the stack, unless it comes from the first of those texts.
    bool isKeyNew(lua_State* state, int table, char const* tableText);
    /// Given the value for the key on top of the stack, and its text: where the script's text had put one value of a
    /// class in several places that were saved alike, they get one restored value, as they would one filled table.
    void shareAsTheTextDid(lua_State* state, int table, std::string_view valueText);
    /// Pushes a key or, given its table's index on the stack, the value for the key on top.
    char const* pushNext(lua_State* state, char const* text, int table);
    char const* readTable(lua_State* state, char const* text, luabind::object& value);
    /// Any value that has a body of one token.
    char const* pushLeaf(lua_State* state, DtString const& typeName, char const* text);
    luabind::object readUserdata(lua_State* state, DtString const& typeName, DtString const& body);

    static constexpr char theValueSeparator[] = ":";
    static constexpr char theEntryTerminator[] = "|";
    static DtLuaObjectSerializer* theInstance;

    std::map<DtString, Creator> creators_;
    std::map<DtString, Serializer> serializers_;
    std::map<DtString, Deserializer> deserializers_;
    DtSimManager* simManager_;
    std::set<std::string> keysToIgnore_;
    /// The tables that are open in the text being written or read.
    int nesting_ = 0;
    /// Whether a save or a restore is under way. Outside one, an entry that a host may call on its own runs as one.
    bool isWalking_ = false;
    /// By address, the tables that a save is within, each of which stays on the stack meanwhile. A derived class is
    /// given them in the visited instead.
    std::unordered_set<void const*> openTables_;
    /// By table, that first text.
    std::map<void const*, char const*> sourcesOfKeys_;
};
