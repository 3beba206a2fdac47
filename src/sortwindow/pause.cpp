// The pause button: its caption names what the next press will do.
#include "frmzahlenreigen.h"

void frmZahlenreigen::cmdPause_Click() {
    Pause = !Pause;
    if (Pause)
        cmdPause.setCaption("&Weiter");
    else
        cmdPause.setCaption("&Warten");
}
