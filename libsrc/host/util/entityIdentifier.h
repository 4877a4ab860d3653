// How the network knows an object: by the application that simulates it and its number there. All zero is none.
#pragma once

struct DtEntityIdentifier {
    int site = 0;
    int application = 0;
    int entity = 0;
};
