// What the built-in world has besides its terrain and its entities: "Global Weather", with a light westerly;
// "Cloud Layer", 3 km square and 1,200 m over the centre; and the scenario event "Event".
#pragma once

class DtBuiltInWorld;

void DtAddBuiltInSetting(DtBuiltInWorld& world);
