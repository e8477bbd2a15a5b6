#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

namespace korvi {

/// One cue of the server's list.
struct CueData {
    QString _id;
    QString name;
    int price = 0; // coins
    bool locked = false;
    int type = 0; // the cue number
    KORVI_FIELDS(_id, name, price, locked, type)

    Callback<int> OnSelection;
};

struct CueListInfo {
    int statusCode = 0;
    QString message;
    bool status = false;
    std::vector<CueData> data;
    KORVI_FIELDS(statusCode, message, status, data)
};

struct CuePurchaseInfo {
    int cueType = 0;
    KORVI_FIELDS(cueType)
};

} // namespace korvi
