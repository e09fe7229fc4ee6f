#include "app/pages/means/forms.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/pages/means/edit_form.h"

namespace velmora {

namespace {

constexpr int kEditWidth = 140;

QFrame* panelFrame(Page* page, const QString& name) {
    auto* frame = new QFrame(page);
    frame->setObjectName(name);
    return frame;
}

void addButtons(Page* page, QFrame* frame, QVBoxLayout* column, const QString& action,
                const QString& buttons, const QList<QLineEdit*>& edits) {
    auto* row = new QHBoxLayout;
    row->addWidget(panelCalculateButton(page, frame, buttons + "1", action));
    row->addWidget(panelClearButton(page, frame, buttons + "2", edits));
    row->addStretch();
    column->addLayout(row);
    column->addStretch();
}

}  // namespace

QFrame* twoSampleForm(Page* page, const QString& panel, const QString& prefix, const QString& action,
                      const QString& buttons, QList<QLineEdit*>& edits) {
    QFrame* frame = panelFrame(page, panel);
    auto* column = new QVBoxLayout(frame);
    auto* grid = new QGridLayout;
    const char* headings[] = {"样本量", "平均数", "标准差"};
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
    grid->setColumnStretch(4, 1);
    column->addLayout(grid);
    addButtons(page, frame, column, action, buttons, edits);
    new KeyMoves(page, edits, action);
    return frame;
}

QFrame* fieldForm(Page* page, const QString& panel, const QList<FormField>& inputs,
                  const FormField* output, bool keysReachOutput, const QString& action,
                  const QString& buttons, QList<QLineEdit*>& edits) {
    QFrame* frame = panelFrame(page, panel);
    auto* column = new QVBoxLayout(frame);
    auto* grid = new QGridLayout;
    auto addField = [&](const FormField& field) {
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(field.label, frame), row, 0);
        QLineEdit* edit = numberEdit(frame, field.name);
        edit->setMaximumWidth(kEditWidth);
        grid->addWidget(edit, row, 1);
        edits << edit;
        return edit;
    };
    for (const FormField& field : inputs) addField(field);
    const QList<QLineEdit*> inputEdits = edits;
    QLineEdit* result = output ? addField(*output) : nullptr;
    if (result) result->setReadOnly(true);
    grid->setColumnStretch(2, 1);
    column->addLayout(grid);
    addButtons(page, frame, column, action, buttons, edits);
    new KeyMoves(page, inputEdits, action, keysReachOutput ? result : nullptr);
    return frame;
}

}  // namespace velmora
