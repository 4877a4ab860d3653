// What objects do on the tasks and sets that every scenario has.
#pragma once

class DtBehaviours;

void DtAddBuiltInBehaviours(DtBehaviours& behaviours);
