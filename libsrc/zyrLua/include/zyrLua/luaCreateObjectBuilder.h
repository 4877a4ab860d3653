// Makes a simulation object from a script's options.
//
//     local tank = zyr:createEntity{entity_type = "1:1:0:1:0:0:0", force = "Opposing", location = ford}
#pragma once

#include "zyrLua/luaVariableParameterBuilder.h"

class DtIfCreateZyrObject;

class ZYRLUA_API DtCreateObjectBuilder : public DtVariableParameterBuilder {
public:
    explicit DtCreateObjectBuilder(DtSimManager* simManager);
    ~DtCreateObjectBuilder() override;

    /// A new object at each call. The handle is invalid if the host would not make one.
    virtual DtScriptZyrObject createObject();

private:
    /// Empty unless the option is specified.
    template <class T>
    std::optional<T> given(std::string const& name) const;

    DtIfCreateZyrObject makeRequest() const;
    void setPlace(DtIfCreateZyrObject& request) const;
    void setGivenOptions(DtIfCreateZyrObject& request) const;
    void storeExtendedData(DtZyrObject& object) const;

    DtSimManager* simManager_;
};
