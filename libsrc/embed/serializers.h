// Which of the classes that scripts hold are carried through a checkpoint, and how.
#pragma once

class DtLuaObjectSerializer;

void DtRegisterSerializers(DtLuaObjectSerializer& serializer);
