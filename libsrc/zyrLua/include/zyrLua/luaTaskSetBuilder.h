// Makes a task, a set-data request or a command from the name of its type and a script's table of parameters.
//
//     zyr:startSubtask("move_to", {location = there, speed = 3})
//
// A parameter's key is its name or an alias, with "_" for "-" and without blanks. A key that fits no parameter, and
// a value that its parameter cannot take, throw a std::runtime_error that names it. Nothing is left behind then.
// Each step is virtual, for a derived builder to replace.
#pragma once

#include "host/messages/contents.h"
#include "zyrLua/export.h"
#include "zyrLua/luaBinding.h"

class DtScriptedTaskManager;
class DtScriptedTaskVariable;
struct DtScriptDefinition;

class ZYRLUA_API DtTaskSetBuilder {
public:
    struct ParamTypeInfo {
        /// Copies table[key] into the parameter. False when that is nothing it can use.
        using Finder = bool(DtString const& key, luabind::object const& table, DtReaderWriter* parameter,
                            DtScriptedTaskManager const* manager);

        Finder* finder;
        DtString shownType;
        DtString (*formatter)(DtReaderWriter* parameter);
    };

    /// Without a manager, no type counts as scripted and a force cannot be given by name.
    explicit DtTaskSetBuilder(DtScriptedTaskManager const* manager) : manager_(manager) {}

    /// The caller owns the result, which is null when there is no such type.
    virtual DtSimTask* buildTask(DtTaskType const& type, luabind::object const& table);
    virtual DtSetDataRequest* buildSet(DtSetDataType const& type, luabind::object const& table);
    virtual DtSimCommand* buildSimCommand(DtSimCommandType const& type, luabind::object const& table);

protected:
    /// The caller owns the result, which is null for a variable that holds no value.
    virtual DtReaderWriter* scriptedTaskVariableToReaderWriter(DtScriptedTaskVariable const& variable,
                                                               luabind::object const& table);
    /// False when the table has nothing for the parameter.
    virtual bool fillInParameter(DtReaderWriter* parameter, luabind::object const& table, DtString& matchedKey);
    /// In detail, each parameter has a line with its type and its default.
    virtual DtString availableParamsString(DtReaderWriter* message, bool detailed);
    /// The caller owns the result.
    virtual DtSetDataRequest* buildSetReactiveTaskEnabled(luabind::object const& table);
    /// The fallback where no finder applies: a nested table supplies the parameter's children.
    virtual bool fillInReaderWriterType(DtString const& key, luabind::object const& table, DtReaderWriter* parameter,
                                        bool& notConvertible);
    /// These two try the name as it is, with "-" for "_", and with "-task" or "-set" after it.
    virtual bool findValidTaskType(DtTaskType const& requested, DtTaskType& resolved) const;
    /// A new request that the caller owns, or null.
    virtual DtSetDataRequest* findValidSetType(DtSetDataType const& requested, DtSetDataType& resolved) const;

    static DtString convertToLuaSymbol(DtString const& name);
    static DtString paramDetailsString(DtReaderWriter* parameter, bool detailed);

    static ParamTypeInfo::Finder findStringParam, findObjectNameStringParam, findUUIDParam, findEntityTypeParam,
        findAnimationModelParam;
    static ParamTypeInfo::Finder findIntParam, findDoubleParam, findBoolParam, findForceTypeParam;
    static ParamTypeInfo::Finder findLifeformPostureParam, findLifeformWeaponStateParam, findAggregateStateParam;
    static ParamTypeInfo::Finder findVectorParam, findTaitBryanParam, findOffsetVectorParam, findPropertyParam;
    static ParamTypeInfo::Finder findNLengthStringVectorParam, findNLengthUUIDVectorParam, findStringListParam,
        findStringAttributeListParam, findKeyValueListParam, findVectorListParam, findOffsetVectorListParam;

private:
    class Keys;
    struct ScriptedRules;

    /// How to read and show such a parameter. Null when we have no way to.
    static ParamTypeInfo const* paramTypeInfo(DtReaderWriter const& parameter);

    bool fillFromKey(DtReaderWriter* parameter, luabind::object const& table, DtString const& key);
    /// The key is a child's own name or one of its Lua keys. False when the child cannot use the value.
    bool fillChild(DtReaderWriter& parameter, luabind::object const& table, DtString const& key);
    void fillChildren(DtReaderWriter& message, luabind::object const& table, Keys& keys);
    void fillVariables(DtReaderWriter& message, DtScriptDefinition const& script, luabind::object const& table,
                       Keys& keys, ScriptedRules const& rules);

    DtScriptedTaskManager const* manager_;
};
