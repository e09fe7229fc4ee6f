/*
 * Builds the summary-value panels of the t and z pages, each a named QFrame holding a grid of
 * labelled edits. The calculate and clear buttons and the layout come from the form kit. Each form
 * appends its edits to the caller's list in reading order. The clear button empties that whole
 * list, while KeyMoves walks only the typed inputs.
 */
#include "app/pages/means/forms.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/pages/form_kit.h"

namespace velmora {

namespace {

// The maximum width of every edit in these panels.
constexpr int kEditWidth = 140;

QFrame* panelFrame(Page* page, const QString& name) {
    auto* frame = new QFrame(page);
    frame->setObjectName(name);
    return frame;
}

void arrangePanel(Page* page, QFrame* frame, QGridLayout* grid, const QString& action,
                const QString& buttons, const QList<QLineEdit*>& edits) {
    // The buttons are named `buttons`+"1" and `buttons`+"2". The clear button empties every edit
    // in `edits`, including a read-only result.
    QPushButton* calculate = calculateButton(page, frame, buttons + "1", action);
    arrangeForm(frame, grid, calculate, clearButton(page, frame, buttons + "2", edits));
}

}  // namespace

QFrame* twoSampleForm(Page* page, const QString& panel, const QString& prefix, const QString& action,
                      const QString& buttons, QList<QLineEdit*>& edits) {
    QFrame* frame = panelFrame(page, panel);
    auto* grid = new QGridLayout;
    const char* headings[] = {"样本量", "平均数", "标准差"};
    // Row 0 holds the column headings in columns 1–3; column 0 is left for the sample labels.
    for (int c = 0; c < 3; ++c) grid->addWidget(new QLabel(headings[c], frame), 0, c + 1, Qt::AlignCenter);
    for (int sample = 0; sample < 2; ++sample) {
        grid->addWidget(new QLabel(QString("样本%1").arg(sample + 1), frame), sample + 1, 0);
        for (int c = 0; c < 3; ++c) {
            QLineEdit* edit = numberEdit(frame, prefix + QString("Edit%1").arg(sample * 3 + c + 1));
            edit->setMaximumWidth(kEditWidth);
            grid->addWidget(edit, sample + 1, c + 1);
            edits << edit;
        }
    }
    arrangePanel(page, frame, grid, action, buttons, edits);
    // There is no output edit, so Enter in the sixth edit runs the action, and Down there is
    // ignored.
    new KeyMoves(page, edits, requestAction(page, action));
    return frame;
}

QFrame* fieldForm(Page* page, const QString& panel, const QList<FormField>& inputs,
                  const FormField* output, bool keysReachOutput, const QString& action,
                  const QString& buttons, QList<QLineEdit*>& edits) {
    QFrame* frame = panelFrame(page, panel);
    auto* grid = new QGridLayout;
    auto addField = [&](const FormField& field) {
        // The field goes on the row after those already used, so fields stack in call order.
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(field.label, frame), row, 0);
        QLineEdit* edit = numberEdit(frame, field.name);
        edit->setMaximumWidth(kEditWidth);
        grid->addWidget(edit, row, 1);
        edits << edit;
        return edit;
    };
    for (const FormField& field : inputs) addField(field);
    // This snapshot is taken before the result is added, so the keys walk only the typed inputs
    // while `edits` also holds the result.
    const QList<QLineEdit*> inputEdits = edits;
    QLineEdit* result = output ? addField(*output) : nullptr;
    if (result) {
        result->setReadOnly(true);
        result->setFocusPolicy(Qt::ClickFocus);  // Tab passes the result by
    }
    arrangePanel(page, frame, grid, action, buttons, edits);
    // When the keys reach the output, Enter or Down in the last input focuses the result and runs
    // the action; otherwise the keys never reach the result.
    if (keysReachOutput)
        new KeyMoves(page, inputEdits, requestAction(page, action), result, DownInLast::AsEnter);
    else
        new KeyMoves(page, inputEdits, requestAction(page, action));
    return frame;
}

}  // namespace velmora
