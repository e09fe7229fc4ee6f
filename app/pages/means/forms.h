#pragma once
// The summary-value forms of the t and z pages, each a panel of its own:
// labelled edits in a grid, "计算" and "清除" below them.
#include <QFrame>
#include <QList>
#include <QString>

#include "app/pages/page.h"

class QLineEdit;

namespace velmora {

struct FormField {
    const char* name;   // objectName of the edit
    const char* label;  // the label in front of it
};

// Two samples side by side: rows "样本1"/"样本2", columns size, mean,
// standard deviation; `prefix` + "Edit1".."Edit6" in reading order. The
// buttons are `buttons` + "1" (计算) and + "2" (清除); `edits` receives the
// panel's edits in order.
QFrame* twoSampleForm(Page* page, const QString& panel, const QString& prefix, const QString& action,
                      const QString& buttons, QList<QLineEdit*>& edits);
// One labelled edit per line; `output`, when given, is the read-only result
// of a calculator, which the keys reach when `keysReachOutput`.
QFrame* fieldForm(Page* page, const QString& panel, const QList<FormField>& inputs,
                  const FormField* output, bool keysReachOutput, const QString& action,
                  const QString& buttons, QList<QLineEdit*>& edits);

}  // namespace velmora
