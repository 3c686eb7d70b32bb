#pragma once

#include <QWidget>

namespace rakso8 {

/// The notice shown while a printout is produced; it has no controls.
class PrintingNotice : public QWidget {
    Q_OBJECT
public:
    explicit PrintingNotice(QWidget* parent = nullptr);
    /// Centres the notice over `window` and shows it.
    void showOver(const QWidget* window);
};

}  // namespace rakso8
