#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct _AtspiAccessible;
struct _AtspiEventListener;

// One object of the accessibility tree, as an assistive tool sees it over AT-SPI. Holds a
// reference; a null object answers every question with nothing.
class Accessible
{
public:
    // The states the tests ask about; states() lists them all.
    enum class State { Active, Focusable, Focused, Showing };

    Accessible() = default;
    // Takes over the reference the caller holds.
    static Accessible adopt(_AtspiAccessible* object);
    // Adds a reference of its own.
    static Accessible share(_AtspiAccessible* object);
    Accessible(const Accessible& other);
    Accessible& operator=(const Accessible& other);
    ~Accessible();

    bool isNull() const { return m_object == nullptr; }
    bool operator==(const Accessible& other) const { return m_object == other.m_object; }

    QString name() const;
    QString role() const; // AT-SPI's role name: "push button", "label", "notification", ...
    bool has(State state) const;
    QStringList states() const;
    // The content of the Text interface, for objects that have one.
    QString text() const;
    // The current value of the Value interface (scroll bars, sliders); NaN without one.
    double value() const;
    quint32 processId() const;

    int childCount() const;
    Accessible child(int index) const;
    QList<Accessible> children() const;
    Accessible parent() const;

    // Depth-first, this object first; the first object that matches, or a null one.
    Accessible find(const std::function<bool(const Accessible&)>& match) const;
    Accessible findNamed(const QString& role, const QString& name) const;
    // One line for a failure message: role, name and states.
    QString describe() const;
    // The subtree as indented lines, for a failure message.
    QString dump(int depth = 0) const;

    _AtspiAccessible* raw() const { return m_object; }

private:
    _AtspiAccessible* m_object = nullptr;
};

// One event as the accessibility bus delivered it.
struct BusEvent {
    QString type; // "object:state-changed:focused", "window:activate", ...
    int detail1 = 0;
    QString data;       // the text that came with it (a new name, changed text), if any
    QString sourceName; // read when the event arrived
    QString sourceRole;
    Accessible source;
    bool fromApplication = false; // sent by the program under test
};

// A screen reader's view of one program: finds its application on the accessibility bus,
// reads what is focused and shown, and collects the events it sends. Every wait lets the bus
// deliver and ends at a deadline; nothing sleeps for a fixed time.
class AtspiRig
{
public:
    static constexpr int kDefaultTimeoutMs = 10000;

    AtspiRig();
    ~AtspiRig();
    AtspiRig(const AtspiRig&) = delete;
    AtspiRig& operator=(const AtspiRig&) = delete;

    bool isReady() const { return m_ready; }
    QString error() const { return m_error; }

    // The program's application object, once a process with this id and name has joined
    // the bus; a null object after the deadline.
    Accessible waitForApplication(qint64 pid, const QString& name, int timeoutMs = 30000);
    Accessible application() const { return m_application; }
    // The program's window that the window manager made active, or a null object.
    Accessible activeWindow() const;
    // The object that has the keyboard focus, or a null object: the last one the program
    // said took it, as long as it still says it has it. (A tree walk would not do: Qt marks
    // a list's current item focused even after the focus has left the list.) A focused item
    // of a list or table gives the list or table.
    Accessible focused() const;

    // Lets the bus deliver until condition holds or the deadline passes; returns whether it
    // held.
    bool waitUntil(const std::function<bool()>& condition, int timeoutMs = kDefaultTimeoutMs);
    bool waitForActiveWindow(const QString& name, int timeoutMs = kDefaultTimeoutMs);
    bool waitForFocus(const QString& role, const QString& name, int timeoutMs = kDefaultTimeoutMs);
    // Delivers what the bus holds now.
    void pump();

    // Events of the program under test since the last clear, oldest first.
    const QList<BusEvent>& events() const { return m_events; }
    void clearEvents() { m_events.clear(); }
    // Waits for an event of the program that matches; returns it, or an empty event (type
    // empty) after the deadline.
    BusEvent waitForEvent(const std::function<bool(const BusEvent&)>& match, int timeoutMs = kDefaultTimeoutMs);
    // The events since the last clear as lines, for a failure message.
    QString eventLog() const;

private:
    static void onEvent(struct _AtspiEvent* event, void* self);
    void record(struct _AtspiEvent* event);

    bool m_ready = false;
    QString m_error;
    _AtspiEventListener* m_listener = nullptr;
    QStringList m_eventTypes;
    Accessible m_application;
    QString m_busName;
    QList<BusEvent> m_events;
    Accessible m_lastFocus;
};
