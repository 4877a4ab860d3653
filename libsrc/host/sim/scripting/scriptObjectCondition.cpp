// The condition that an object is in, and how it looks.
#include "host/sim/scripting/scriptObject.h"

#include "host/sim/objects/objectParameters.h"
#include "host/sim/objects/objectStatus.h"

int DtScriptZyrObject::getDamageState() const
{
    // The enumerator's own number goes out to scripts, so renumbering the Damage values changes
    // what existing scripts see.
    return isValid() ? static_cast<int>(status().damage) : 0;
}

bool DtScriptZyrObject::isDestroyed() const
{
    // True only while the wreck is still there. Once the object is gone this is false again, so a
    // caller that counts both as lost must also ask isDeleted().
    return isValid() && status().damage == DtObjectStatus::Damage::Destroyed;
}

bool DtScriptZyrObject::isFirePowerKilled() const
{
    // The damage is asked as well as the flag: setDestroyed() raises the damage and leaves the
    // flag alone, so a wreck may still have firePowerKilled false.
    return isValid() && (status().firePowerKilled || isDestroyed());
}

bool DtScriptZyrObject::isMobilityKilled() const
{
    return isValid() && status().isImmobile();
}

bool DtScriptZyrObject::isSensorKilled() const
{
    return isValid() && (status().sensorKilled || isDestroyed());
}

bool DtScriptZyrObject::isBreached() const
{
    return isValid() && status().breached;
}

bool DtScriptZyrObject::isActive() const
{
    return isValid() && status().active;
}

bool DtScriptZyrObject::isInvisible() const
{
    return isValid() && status().invisible;
}

std::string DtScriptZyrObject::getNbcAgent() const
{
    return isValid() ? status().contamination.agent : DtString();
}

std::string DtScriptZyrObject::getNbcDamage(int& dose, int& exposure) const
{
    // An invalid handle goes through a default record, so both output arguments are written on
    // either way and the caller never reads stale numbers.
    auto const contamination = isValid() ? status().contamination : DtObjectStatus::Contamination();
    dose = contamination.dose;
    exposure = contamination.exposure;
    return contamination.effect;
}

std::string DtScriptZyrObject::getAppearance() const
{
    return isValid() ? status().appearance : DtString();
}

std::string DtScriptZyrObject::getLifeformPosture() const
{
    return isValid() ? status().posture : DtString();
}

std::string DtScriptZyrObject::getKinnelHandItem() const
{
    return isValid() ? status().handItem : DtString();
}

bool DtScriptZyrObject::isAnimationAvailable(std::string const& name) const
{
    // This query and those below need no test of the handle, because the empty record that
    // parameters() gives an invalid one has no names to find.
    return parameters().character.animations.contains(name);
}

bool DtScriptZyrObject::isAppearanceAvailable(std::string const& name) const
{
    return parameters().character.appearances.contains(name);
}

bool DtScriptZyrObject::isHandItemAvailable(std::string const& name) const
{
    return parameters().character.handItems.contains(name);
}

bool DtScriptZyrObject::isHeadAvailable(std::string const& name) const
{
    return parameters().character.heads.contains(name);
}

bool DtScriptZyrObject::isGestureAvailable(std::string const& name) const
{
    return parameters().character.gestures.contains(name);
}

double DtScriptZyrObject::animationDuration(std::string const& name) const
{
    // An unknown name yields the duration of a default entry. A caller that must tell this from a
    // listed animation asks isAnimationAvailable() first.
    return valueIn(parameters().character.animations, name).duration;
}

double DtScriptZyrObject::animationSpeed(std::string const& name) const
{
    return valueIn(parameters().character.animations, name).speed;
}

double DtScriptZyrObject::getAnimationTransitionInfo(std::string const& from, std::string const& to,
                                                     DtVectorOffset3D& displacement, double& turn) const
{
    // The key holds the names in the order from, to, so the direction of the change matters. A
    // pair that is not listed gives a default transition, and displacement and turn are still
    // written.
    DtCharacter::Transition const transition = valueIn(parameters().character.transitions, {from, to});
    displacement = transition.displacement;
    turn = transition.turn;
    return transition.duration;
}
