#pragma once

#include "ui/LoadTableWindow.h"

namespace rakso8 {

/// The point-loads window: the entry row of the point loads, the point-load
/// picture `Kuva1` (x can be picked with the mouse), the beam strip `Kuva2`
/// and the info box `Kuva3`.
class PointLoadsWindow : public LoadTableWindow {
    Q_OBJECT
public:
    explicit PointLoadsWindow(MainWindow& main);

    static QString designCaption();
    QPushButton* clearLoadsButton() const { return clearLoadsButton_; }
    QPushButton* distributedLoadsButton() const { return other_; }

    static constexpr int kRows = kMaxPointLoads;

    QSize sizeHint() const override;

protected:
    void drawTable() override;
    void backgroundPressed() override;

private:
    /// The model was replaced: the row shows it, whatever was typed.
    void showReplacedModel();
    void clearPointLoads();
    void calculate();

    QPushButton* clearLoadsButton_ = nullptr;
};

}  // namespace rakso8
