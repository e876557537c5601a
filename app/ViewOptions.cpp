#include "app/Unit1.h"

// The commands of the menu "Вид".

void TForm1::BendFormValueClick() {
    ScrollBar1->setVisible(BendFormValue->isChecked());
}

void TForm1::BendFormClick() {}

void TForm1::ShowStatBarClick() {}

void TForm1::ShowMenuClick() {}

void TForm1::ScrollBar1Change() {}
