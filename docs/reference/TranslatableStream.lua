---@meta

---A text for the user, kept apart from its arguments so that a host can translate it. `zyr:trUtf8` makes one.
---@class TranslatableStream
TranslatableStream = {}

---Gives the next placeholder its value: %1, then %2, and so on.
---@param value string
---@return TranslatableStream self
---@overload fun(self: TranslatableStream, value: number): TranslatableStream
function TranslatableStream:arg(value) end

---Writes the text as a line of the object's error stream.
function TranslatableStream:printError() end

---Writes the text as a line of the object's warning stream.
function TranslatableStream:printWarn() end

---Writes the text as a line of the object's information stream.
function TranslatableStream:printInfo() end

---Writes the text as a line of the object's verbose stream.
function TranslatableStream:printVerbose() end

---Writes the text as a line of the object's debug stream.
function TranslatableStream:printDebug() end

---@return string name "TranslatableStream"
function TranslatableStream:dataType() end
