// What the built-in world has besides its terrain and its entities:
//
//   - "Global Weather", with a light westerly, and "Cloud Layer", 3 km square and 1,200 m over the centre;
//   - the scenario event "Event";
//   - a designator with the code 1688 on "Hostile";
//   - "Reserve", a tank in the order of battle that does not exist yet;
//   - markings for tanks, and the type 11:1:0:3:2:0:0, a platoon of three of them.
#pragma once

class DtBuiltInWorld;

void DtAddBuiltInSetting(DtBuiltInWorld& world);
