#pragma once
// What the files of the options dialog's tabs share beyond TFormOptions itself. Private to
// src/dialogs: only the FOptions*.cpp files include it.

class QVBoxLayout;
class QWidget;

namespace dorvessa {

// A page of a tab: the paper sheet with a column on it.
QVBoxLayout* PageColumn(QWidget* page);

}  // namespace dorvessa
