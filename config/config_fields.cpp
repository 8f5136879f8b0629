/*
 * Sets only what differs from an empty text or a cleared flag.
 */
#include "config_fields.h"

namespace vormel {

TConfigFields StartFields() {
    TConfigFields fields;
    fields.Path = "WIDE1-1";
    fields.PathingRate = "3";
    fields.TxDelay = "0";
    return fields;
}

} // namespace vormel
