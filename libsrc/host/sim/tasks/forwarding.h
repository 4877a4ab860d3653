// How an object hands tasks and sets on to its embedded entities.
#pragma once

class DtBehaviours;

void DtAddForwardingBehaviours(DtBehaviours& behaviours);
