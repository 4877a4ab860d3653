/*
 * Places an animation in the world, from the spot and heading of an object, and loads its rows
 * from a file. The origin and heading are copied when beginAtObject() runs, so later movement of
 * the object does not shift the path. location() turns a frame's position by that heading, adds it
 * to the origin and may put it on the ground.
 */
#include "host/sim/objects/animationModel.h"

#include "host/model/factory.h"
#include "host/sim/objects/object.h"
#include "host/sim/services/terrainService.h"
#include "host/util/exception.h"

#include <filesystem>
#include <fstream>

namespace {

// The factory's own list holds only the types that know nothing of objects.
bool const theTypeIsRegistered = (DtReaderWriter::factory().add<DtAnimationModel>(), true);

} // namespace

DtAnimationModel::DtAnimationModel(DtZyrObject const* object, DtString name) : DtRwTyped(std::move(name))
{
    if (object)
        value_.object = object->reference();
    beginAtObject();
}

DtAnimationModel& DtAnimationModel::operator=(DtAnimationModel const& other)
{
    value_ = other.value_;
    return *this;
}

bool DtAnimationModel::setScriptedMovementFile(DtString const& file)
{
    value_.file = file;
    // Cleared before the file is looked at, so that a file that cannot be read leaves no old rows
    // behind.
    value_.animation.clearRows();
    // A device or a pipe might never end.
    if (std::error_code unreadable; !std::filesystem::is_regular_file(file.c_str(), unreadable))
        return false;

    std::ifstream lines(file);
    try {
        for (DtString line; std::getline(lines, line);) {
            std::erase_if(line, [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
            if (!line.empty())
                value_.animation.addRow(line);
        }
    } catch (DtException const&) {
        // One bad row discards them all, so half a file is never played.
        value_.animation.clearRows();
    }
    return value_.animation.frameCount() > 0;
}

void DtAnimationModel::beginAtObject()
{
    if (value_.object.isValid()) {
        value_.origin = value_.object->stateRepository().location();
        value_.heading = value_.object->stateRepository().heading();
    }
}

DtVector3D DtAnimationModel::toTopocentric(DtVector64 const& vector) const
{
    // With a heading of a quarter turn, 1 metre forward becomes 1 metre east.
    return DtVector3D(DtTaitBryan{.psi = value_.heading}.dcm() * vector);
}

DtLocation3D DtAnimationModel::location(int frame) const
{
    DtLocation3D location = value_.origin.addVector3D(toTopocentric(value_.animation.pose(frame).position));
    if (value_.animation.settings().clamp == DtAnimation::Clamp::Ground && value_.object.isValid()) {
        // Where no ground is found, the animation's own altitude stays.
        if (auto const ground = value_.object->terrainAttachedTo().groundAt(location.getLat(), location.getLon()))
            location.setAlt(ground->altitude);
    }
    return location;
}
