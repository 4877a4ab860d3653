/*
 * Lets a script read and change cloud layers through object handles. Reading works for other
 * objects too, by falling back on the layer at the object's position, and gives zeros where there
 * is none. Changing is limited to cloud layers that are simulated locally; for others a warning is
 * logged and nothing is altered. The properties with a single value share one template that does
 * both, while the box has functions of its own because it joins a location with two lengths.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "script/environment.h"

using namespace zyrLua;

namespace {

using Zyr = DtLuaScriptInterfaceImpl;
using Handle = DtScriptZyrObject;
using LayerState = DtCloudLayerStateRepository;

/// A cloud layer's own state, or else that of the layer at the object. Null when there is neither.
LayerState const* stateToRead(Zyr const& zyr, Handle const& handle, char const* luaFunction)
{
    // The handle is resolved before anything else, as both branches need the object. The Lua
    // function's name goes along to identify the call.
    DtZyrObject const& object = requireObject(handle, luaFunction);
    if (zyr.isCloudLayer(handle))
        return object.stateAs<LayerState>();
    // The position comes from the object's own state, so an aircraft inside a layer reads that
    // layer's values.
    return environmentOf(zyr).cloudLayerAt(object.stateRepository().localPosition());
}

/// Null, after a warning, unless the object is a cloud layer that we may change.
LayerState* stateToChange(Zyr const& zyr, Handle const& handle)
{
    // isCloudLayer also checks that the handle is valid, so it has to come before the calls that
    // use the object.
    if (zyr.isCloudLayer(handle) && handle.isLocal())
        return handle.zyrObject()->stateAs<LayerState>();
    zyr.runningObject().warningStream() << handle.getName() << " is not a locally simulated cloud layer.\n";
    return nullptr;
}

// Joins one field of a cloud layer to the Lua getter that reads it, so that the lookup and the
// handling of a missing layer are written once for all of these fields.
template <class Value>
struct LayerValue {
    // Selects the field: with &DtCloudLayer::altitude, of reads state->layer.altitude and set
    // writes it.
    Value DtCloudLayer::*member;
    char const* luaGetter;

    Value of(Zyr const& zyr, Handle const& object) const
    {
        LayerState const* const state = stateToRead(zyr, object, luaGetter);
        // A script cannot tell a missing layer from a field that really is 0, as both give 0.
        return state ? state->layer.*member : 0;
    }
    void set(Zyr const& zyr, Handle const& object, Value value) const
    {
        if (LayerState* const state = stateToChange(zyr, object))
            state->layer.*member = value;
    }
};

// The name is used by the getter alone; a refused change is reported with the object's name
// instead.
constexpr LayerValue<int> layerType{&DtCloudLayer::type, "getCloudLayerType"};
constexpr LayerValue<double> altitude{&DtCloudLayer::altitude, "getCloudLayerAltitude"};
constexpr LayerValue<double> thickness{&DtCloudLayer::thickness, "getCloudLayerThickness"};
constexpr LayerValue<double> cornerRadius{&DtCloudLayer::cornerRadius, "getCloudCornerRadius"};
constexpr LayerValue<double> density{&DtCloudLayer::density, "getCloudLayerDensity"};

} // namespace

// clang-format off
int Zyr::luaGetCloudLayerType(Handle& object) { return layerType.of(*this, object); }
double Zyr::luaGetCloudLayerAltitude(Handle& object) { return altitude.of(*this, object); }
double Zyr::luaGetCloudLayerThickness(Handle& object) { return thickness.of(*this, object); }
double Zyr::luaGetCloudCornerRadius(Handle& object) { return cornerRadius.of(*this, object); }
double Zyr::luaGetCloudLayerDensity(Handle& object) { return density.of(*this, object); }

// The setters return nothing, so a script learns of a refused change only through the warning.
void Zyr::luaSetCloudLayerType(Handle& object, int value) { layerType.set(*this, object, value); }
void Zyr::luaSetCloudLayerAltitude(Handle& object, double value) { altitude.set(*this, object, value); }
void Zyr::luaSetCloudLayerThickness(Handle& object, double value) { thickness.set(*this, object, value); }
void Zyr::luaSetCloudCornerRadius(Handle& object, double value) { cornerRadius.set(*this, object, value); }
void Zyr::luaSetCloudLayerDensity(Handle& object, double value) { density.set(*this, object, value); }
// clang-format on

DtLocation3D Zyr::luaGetCloudLayerBox(Handle& object, double& length, double& width)
{
    LayerState const* const state = stateToRead(*this, object, "getCloudLayerBox");
    // Both outputs are written in every case, so the caller never sees old values when there is no
    // layer.
    length = state ? state->layer.length : 0;
    width = state ? state->layer.width : 0;
    return state ? state->location() : DtLocation3D();
}

void Zyr::luaSetCloudLayerBox(Handle& object, DtLocation3D const& centre, double length, double width)
{
    // The centre is handed over in geocentric coordinates, whereas looking up a layer takes a
    // local position.
    if (LayerState* const state = stateToChange(*this, object))
        state->setBox(centre.getGeocentric(), length, width);
}

bool Zyr::isCloudLayer(Handle const& object) const
{
    // Validity is tested first because the object is dereferenced next. An object with another
    // kind of state gives a null pointer, and so false.
    return object.isValid() && object.zyrObject()->stateAs<LayerState>();
}

Handle Zyr::luaGetCloudLayer(DtLocation3D const& location)
{
    // The script's location is converted first, since layers are looked up by local position.
    // Where there is no layer the script gets the null object.
    LayerState const* const state = environmentOf(*this).cloudLayerAt(localPosition(*this, location));
    return state ? Handle(state->object()) : Handle::nullObject();
}

std::vector<Handle> Zyr::luaGetCloudLayers()
{
    // Gives the script handles to the objects rather than their states. Without any layers the
    // list is empty.
    std::vector<Handle> layers;
    for (LayerState const* const state : environmentOf(*this).cloudLayers())
        layers.emplace_back(state->object());
    return layers;
}
