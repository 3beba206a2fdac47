// The protocol opened from the bars, beside them.
#include "frmgrafisch.h"

void frmGrafisch::menBalkenProtokoll_Click() {
    if (protokoll_)
        protokoll_->Oeffnen(*this);
}
