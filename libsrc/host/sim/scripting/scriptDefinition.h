// A script as a scenario declares it: its text, what it is for, and the variables that it takes.
#pragma once

#include "host/messages/messageType.h"
#include "host/model/readerWriter.h"

namespace DtScriptKind {
constexpr int task = 1;
constexpr int reactiveTask = 2; ///< A task that starts itself when its check comes true.
constexpr int background = 3;   ///< Runs beside an object's tasks, and commands none.
constexpr int set = 4;
} // namespace DtScriptKind

class DtScriptedTaskVariable {
public:
    /// The type is a reader-writer's type name, or a scenario's own word such as "real" or "simulationobjects".
    DtScriptedTaskVariable(DtString name, std::string type, bool internal = false)
        : name_(std::move(name)), type_(std::move(type)), internal_(internal)
    {
    }

    DtString const& scriptedTaskVariableName() const { return name_; }
    std::string const& type() const { return type_; }
    /// Not offered to those who start the task.
    bool isInternal() const { return internal_; }

    /// Named after the variable. Null for a type that holds no value.
    std::unique_ptr<DtReaderWriter> createReaderWriter() const;

private:
    DtString name_;
    std::string type_;
    bool internal_;
};

struct DtScriptDefinition {
    /// Also the name of the task or set type that runs the script.
    DtScriptId scriptId;
    DtString text = {};
    int kind = DtScriptKind::task;
    std::vector<DtScriptedTaskVariable> variables = {};
    /// Where the script's file lies. Empty when it has none.
    DtString directory = {};
    /// Empty unless the script belongs to a component system.
    DtString systemName = {};
    DtString language = "lua";
    /// A reactive script interrupts those of lower priority.
    int priority = 0;
};
