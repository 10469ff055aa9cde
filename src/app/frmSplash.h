#pragma once

#include <QSet>
#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

// The start window: counts down five seconds and then hands over to the main window. A
// click on most of it, or any key, skips the rest of the countdown. It hands over exactly
// once (finished()), closes itself and is deleted; it is never shown again.
// Controls carry their names as objectName (Frame1, Timer1, LblCountDown, lblVersion, ...).
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

    void Form_Load();
    // One countdown step; the fifth one from "5" closes the window.
    void Timer1_Timer();
    // Closes the window and hands over, unless that happened already.
    void skip();
    bool handedOver() const { return m_handedOver; }

    // Closes the splash without handing over, unless it has closed already (the main
    // window's unload).
    void unloadIfLoaded();

signals:
    // Emitted once, after the window has closed: time to show the main window.
    void finished();
    // The first time the window has been painted (start-up timing).
    void firstPainted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry, const QFont& font,
                     const QColor& color);

    QFrame* m_frame = nullptr;
    QTimer* m_timer = nullptr;
    QLabel* m_countDown = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_productName = nullptr;
    QSet<QObject*> m_skipOnClick;
    QSet<QObject*> m_noClick;
    QObject* m_pressed = nullptr;
    bool m_handedOver = false;
    bool m_unloaded = false;
    bool m_painted = false;
};
