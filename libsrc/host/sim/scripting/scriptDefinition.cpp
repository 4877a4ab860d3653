/*
 * Creates the value holder for a script's variable by translating the variable's type name into
 * one that the factory is asked for.
 */
#include "host/sim/scripting/scriptDefinition.h"

#include "host/model/factory.h"
#include "host/model/lists.h"

std::unique_ptr<DtReaderWriter> DtScriptedTaskVariable::createReaderWriter() const
{
    static std::map<std::string, char const*> const theTypeNames{
        {"boolean", DtRwBoolean::typeName},
        {"integer", DtRwInt::typeName},
        {"real", DtRwReal::typeName},
        {"string", DtRwString::typeName},
        {"location", DtRwVector::typeName},
        {"locations", DtRwVectorList::typeName},
        {"simulationobject", DtRwObjectName::typeName},
        {"simulationobjects", DtRwNLengthUUIDVector::typeName},
        {"precisionmovement", DtRwAnimationModelString::typeName},
    };
    auto const found = theTypeNames.find(type_);
    // A type that is not in the table goes to the factory under its own name. The lookup is exact,
    // so "Real" is not translated as "real" is.
    return DtReaderWriter::factory().create(found == theTypeNames.end() ? type_ : found->second, name_);
}
