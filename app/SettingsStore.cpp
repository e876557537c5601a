#include "app/Unit1.h"

// Settings load and save of the main window.

void TForm1::FormCreate() {
    LVersion->setText(VersionText);
    FirstActivation = true;
}

void TForm1::FormDestroy() {}
