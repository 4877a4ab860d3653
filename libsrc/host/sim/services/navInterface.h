// The way in which an object uses the navigation data.
#pragma once

class DtZyrObjectNavInterface {
public:
    virtual ~DtZyrObjectNavInterface() = default;
};

/// That of an object which wanders from one point of interest to the next.
class DtRoamerNavInterface : public DtZyrObjectNavInterface {};
