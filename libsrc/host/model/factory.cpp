/*
 * Makes reader-writers by cloning prototypes kept under their type names. Two tables hold the
 * prototypes, each built at its first use: a general one, and one for properties that starts as a
 * copy of it and then puts property containers in place of its list, map and structure. Both are
 * handed out by non-const reference, so a type added through one call is there for later callers
 * of the same table.
 */
#include "host/model/factory.h"

#include "host/model/enumerations.h"
#include "host/model/lists.h"
#include "host/model/properties.h"

std::unique_ptr<DtReaderWriter> DtReaderWriterFactory::create(DtString const& type, DtString const& name) const
{
    auto const prototype = prototypes_.find(type);
    return prototype == prototypes_.end() ? nullptr : copy(name, *prototype->second);
}

std::unique_ptr<DtReaderWriter> DtReaderWriterFactory::copy(DtString const& name, DtReaderWriter const& original) const
{
    // The clone has no owner yet, so renaming it touches no registry's index.
    auto copy = original.clone();
    copy->setName(name);
    return copy;
}

DtReaderWriterFactory& DtReaderWriter::factory()
{
    static auto theFactory =
        DtReaderWriterFactory()
            .add<DtRwBoolean, DtRwInt, DtRwInt8, DtRwInt16, DtRwInt32, DtRwUnsigned, DtRwForceType>()
            .add<DtRwReal, DtRwReal32, DtRwReal64, DtRwRangeRingItem>()
            .add<DtRwString, DtRwAnimationModelString, DtRwUUID, DtRwObjectName, DtRwEntityType, DtRwObjectType>()
            .add<DtRwIndividualLifeFormStateType, DtRwIndividualLifeFormWeaponStateType, DtRwAggregateStateType>()
            .add<DtRwVector, DtRwOffsetVector, DtRwTaitBryan, DtRwSphere>()
            .add<DtRwList, DtRwMap, DtRwStructure, DtRwProperties>()
            .add<DtRwIntegerList, DtRwVectorList, DtRwOffsetVectorList, DtRwKeyValueList>()
            .add<DtRwStringAttributeList, DtRwIntegerAttributeList, DtRwRealAttributeList>()
            .add<DtRwStringList, DtRwNLengthStringVector, DtRwNLengthUUIDVector>();
    return theFactory;
}

DtReaderWriterFactory& DtRwProperties::propertyFactory()
{
    // The copy is taken once, so types added to factory() afterwards do not appear here. The three
    // classes state the names of those they replace: creating a "DtRwList" here gives a
    // DtRwPropertiesList.
    static auto theFactory =
        DtReaderWriterFactory(factory()).add<DtRwPropertiesList, DtRwPropertiesMap, DtRwPropertiesStructure>();
    return theFactory;
}
