// libatspi (and the GLib headers it brings) before Qt's: GLib uses names that Qt's keywords
// would otherwise turn into macros.
#include <atspi/atspi.h>

#include "AtspiRig.h"

#include <QElapsedTimer>
#include <chrono>
#include <cmath>
#include <thread>

namespace
{

// How often a wait looks again while nothing arrives.
constexpr auto kPollInterval = std::chrono::milliseconds(20);

// Takes ownership of s and frees it. A null s gives an empty string, since g_free ignores null.
QString takeString(gchar* s)
{
    const QString out = QString::fromUtf8(s);
    g_free(s);
    return out;
}

// The error detail is discarded; callers judge failure by the value returned, or, in value(), by
// checking the error before this call.
void dropError(GError*& error)
{
    if (error)
        g_clear_error(&error);
}

// One text the object is asked for; an object that has gone answers with nothing.
QString askText(AtspiAccessible* object, gchar* (*ask)(AtspiAccessible*, GError**))
{
    // A null object is never passed to AT-SPI.
    if (!object)
        return {};
    GError* error = nullptr;
    const QString out = takeString(ask(object, &error));
    dropError(error);
    return out;
}

AtspiStateType atspiState(Accessible::State s)
{
    switch (s) {
    case Accessible::State::Active:
        return ATSPI_STATE_ACTIVE;
    case Accessible::State::Focusable:
        return ATSPI_STATE_FOCUSABLE;
    case Accessible::State::Focused:
        return ATSPI_STATE_FOCUSED;
    case Accessible::State::Showing:
        return ATSPI_STATE_SHOWING;
    }
    // Reached only for a value outside the four enumerators.
    return ATSPI_STATE_INVALID;
}

// The events a screen reader listens to for what this program does: focus and window
// changes, objects shown and hidden (notifications are spoken when they show), new names,
// changed text and new children.
const char* const kEventTypes[] = {
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:property-change:accessible-name",
    "object:text-changed",
    "window:activate",
    "object:children-changed",
};

} // namespace

Accessible Accessible::adopt(AtspiAccessible* object)
{
    // No reference is added. The destructor will release one, so the caller must hand over a
    // reference it owns, such as the new ones returned by get_child_at_index and get_parent.
    Accessible a;
    a.m_object = object;
    return a;
}

Accessible Accessible::share(AtspiAccessible* object)
{
    // Used for borrowed pointers, such as an event's source, which goes away when the event is
    // freed.
    return adopt(object ? static_cast<AtspiAccessible*>(g_object_ref(object)) : nullptr);
}

Accessible::Accessible(const Accessible& other) : m_object(other.m_object)
{
    if (m_object)
        g_object_ref(m_object);
}

Accessible& Accessible::operator=(const Accessible& other)
{
    if (this != &other) {
        // Taking the new reference before releasing the old one keeps the object alive when both
        // sides hold the same pointer.
        if (other.m_object)
            g_object_ref(other.m_object);
        if (m_object)
            g_object_unref(m_object);
        m_object = other.m_object;
    }
    return *this;
}

Accessible::~Accessible()
{
    if (m_object)
        g_object_unref(m_object);
}

QString Accessible::name() const
{
    return askText(m_object, atspi_accessible_get_name);
}

QString Accessible::role() const
{
    return askText(m_object, atspi_accessible_get_role_name);
}

bool Accessible::has(State state) const
{
    if (!m_object)
        return false;
    // The state set is a new object, released below once it has been read.
    AtspiStateSet* set = atspi_accessible_get_state_set(m_object);
    if (!set)
        return false;
    const bool out = atspi_state_set_contains(set, atspiState(state));
    g_object_unref(set);
    return out;
}

QStringList Accessible::states() const
{
    QStringList out;
    if (!m_object)
        return out;
    AtspiStateSet* set = atspi_accessible_get_state_set(m_object);
    if (!set)
        return out;
    GArray* states = atspi_state_set_get_states(set);
    // The enum class turns state numbers into their nicknames; any number it does not know shows
    // as "?".
    GEnumClass* names = G_ENUM_CLASS(g_type_class_ref(atspi_state_type_get_type()));
    for (guint i = 0; states && i < states->len; ++i) {
        const GEnumValue* v = g_enum_get_value(names, g_array_index(states, AtspiStateType, i));
        out << (v ? QString::fromUtf8(v->value_nick) : QStringLiteral("?"));
    }
    g_type_class_unref(names);
    if (states)
        g_array_free(states, TRUE);
    g_object_unref(set);
    return out;
}

QString Accessible::text() const
{
    if (!m_object)
        return {};
    AtspiText* text = atspi_accessible_get_text_iface(m_object);
    if (!text)
        return {};
    GError* error = nullptr;
    const gint count = atspi_text_get_character_count(text, &error);
    dropError(error);
    // Reads from offset 0 up to the character count, so the whole text comes back in one call.
    const QString out = takeString(atspi_text_get_text(text, 0, count, &error));
    dropError(error);
    g_object_unref(text);
    return out;
}

double Accessible::value() const
{
    if (!m_object)
        return std::nan("");
    AtspiValue* value = atspi_accessible_get_value_iface(m_object);
    if (!value)
        return std::nan("");
    GError* error = nullptr;
    const double out = atspi_value_get_current_value(value, &error);
    // The failure is noted before dropError clears the error pointer.
    const bool failed = error != nullptr;
    dropError(error);
    g_object_unref(value);
    return failed ? std::nan("") : out;
}

quint32 Accessible::processId() const
{
    if (!m_object)
        return 0;
    GError* error = nullptr;
    const guint pid = atspi_accessible_get_process_id(m_object, &error);
    dropError(error);
    return pid;
}

int Accessible::childCount() const
{
    if (!m_object)
        return 0;
    GError* error = nullptr;
    const int n = atspi_accessible_get_child_count(m_object, &error);
    dropError(error);
    // A failed count can come back negative; clamping to 0 makes children() simply return an empty
    // list.
    return std::max(n, 0);
}

Accessible Accessible::child(int index) const
{
    if (!m_object)
        return {};
    GError* error = nullptr;
    AtspiAccessible* c = atspi_accessible_get_child_at_index(m_object, index, &error);
    dropError(error);
    // A failed lookup gives null, which adopt turns into a null Accessible that children() skips.
    return adopt(c);
}

QList<Accessible> Accessible::children() const
{
    QList<Accessible> out;
    const int n = childCount();
    for (int i = 0; i < n; ++i) {
        Accessible c = child(i);
        if (!c.isNull())
            out << c;
    }
    return out;
}

Accessible Accessible::parent() const
{
    if (!m_object)
        return {};
    GError* error = nullptr;
    AtspiAccessible* p = atspi_accessible_get_parent(m_object, &error);
    dropError(error);
    return adopt(p);
}

Accessible Accessible::find(const std::function<bool(const Accessible&)>& match) const
{
    if (!m_object)
        return {};
    // Pre-order search: this object, then each child's subtree in order. Every level asks the bus
    // for its children again.
    if (match(*this))
        return *this;
    for (const Accessible& c : children()) {
        Accessible found = c.find(match);
        if (!found.isNull())
            return found;
    }
    return {};
}

Accessible Accessible::findNamed(const QString& role, const QString& name) const
{
    return find([&](const Accessible& a) { return a.name() == name && a.role() == role; });
}

QString Accessible::describe() const
{
    if (!m_object)
        return QStringLiteral("(nothing)");
    return QStringLiteral("%1 \"%2\" [%3]").arg(role(), name(), states().join(u' '));
}

QString Accessible::dump(int depth) const
{
    // Each level indents by two spaces more than its parent.
    QString out = QString(depth * 2, u' ') + describe() + u'\n';
    for (const Accessible& c : children())
        out += c.dump(depth + 1);
    return out;
}

AtspiRig::AtspiRig()
{
    // 0 is a fresh start; 1 means it was already set up, which is as good.
    if (atspi_init() < 0) {
        // m_ready stays false here, so callers can read m_error instead of relying on failed
        // calls.
        m_error = QStringLiteral("atspi_init failed: no accessibility bus");
        return;
    }
    // this goes to the listener as user data, and onEvent casts it back. The destructor
    // deregisters the listener before this object is gone.
    m_listener = atspi_event_listener_new(&AtspiRig::onEvent, this, nullptr);
    for (const char* type : kEventTypes) {
        GError* error = nullptr;
        if (!atspi_event_listener_register(m_listener, type, &error)) {
            m_error = QStringLiteral("cannot listen to %1: %2")
                          .arg(QLatin1String(type), QString::fromUtf8(error ? error->message : ""));
            dropError(error);
            return;
        }
        // Only types that registered successfully are recorded, so the destructor deregisters
        // exactly those.
        m_eventTypes << QLatin1String(type);
    }
    m_ready = true;
}

AtspiRig::~AtspiRig()
{
    if (m_listener) {
        for (const QString& type : std::as_const(m_eventTypes))
            atspi_event_listener_deregister(m_listener, type.toUtf8().constData(), nullptr);
        g_object_unref(m_listener);
    }
    m_events.clear();
    m_application = {};
}

void AtspiRig::onEvent(AtspiEvent* event, void* self)
{
    static_cast<AtspiRig*>(self)->record(event);
    // record keeps only copied strings and its own reference to the source, so the event can be
    // freed right after.
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

void AtspiRig::record(AtspiEvent* event)
{
    BusEvent e;
    e.type = QString::fromUtf8(event->type);
    e.detail1 = event->detail1;
    // The text is copied only when any_data holds a string.
    if (G_VALUE_HOLDS_STRING(&event->any_data))
        e.data = QString::fromUtf8(g_value_get_string(&event->any_data));
    e.source = Accessible::share(event->source);
    const AtspiObject* object = event->source ? ATSPI_OBJECT(event->source) : nullptr;
    // Until waitForApplication has set m_busName, every event is dropped.
    e.fromApplication =
        !m_busName.isEmpty() && object && object->app && QString::fromUtf8(object->app->bus_name) == m_busName;
    if (!e.fromApplication)
        return;
    // The name and role are read as the event arrives, because the object may be renamed or gone
    // by the time a test looks.
    e.sourceName = e.source.name();
    e.sourceRole = e.source.role();
    // Only a gain of focus (detail1 of 1) moves m_lastFocus; a loss leaves it, and focused() then
    // checks the live state.
    if (e.type == QLatin1String("object:state-changed:focused") && e.detail1 == 1)
        m_lastFocus = e.source;
    m_events << e;
}

void AtspiRig::pump()
{
    // Dispatches without blocking until nothing is pending; this is how listener callbacks reach
    // record().
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

bool AtspiRig::waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        pump();
        // The condition is checked at least once, even with a timeout of 0, and is always checked
        // right after a pump.
        if (condition())
            return true;
        if (clock.elapsed() > timeoutMs)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
}

Accessible AtspiRig::waitForApplication(qint64 pid, const QString& name, int timeoutMs)
{
    Accessible found;
    waitUntil(
        [&] {
            // The desktop is fetched afresh on every try, so an application that joins the bus
            // late is still found.
            Accessible desktop = Accessible::adopt(atspi_get_desktop(0));
            for (const Accessible& app : desktop.children()) {
                // Both the process id and the name must match; a second program with the same name
                // is ignored.
                if (qint64(app.processId()) == pid && app.name() == name) {
                    found = app;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    if (!found.isNull()) {
        // Read every answer from the program itself, never from a copy kept here.
        atspi_accessible_set_cache_mask(found.raw(), ATSPI_CACHE_NONE);
        // From here on, record() keeps only events from this bus name.
        m_busName = QString::fromUtf8(ATSPI_OBJECT(found.raw())->app->bus_name);
    }
    // Set even on timeout, so a later application() returns a null object.
    m_application = found;
    return found;
}

Accessible AtspiRig::activeWindow() const
{
    // Only the application's direct children, its top-level windows, are checked.
    for (const Accessible& w : m_application.children()) {
        if (w.has(Accessible::State::Active))
            return w;
    }
    return {};
}

Accessible AtspiRig::focused() const
{
    // A null m_lastFocus answers false, so it gives a null object too.
    if (!m_lastFocus.has(Accessible::State::Focused))
        return {};
    // An item of a list or table stands for its view: the view is what Tab reaches.
    const QString role = m_lastFocus.role();
    if (role == QLatin1String("list item") || role == QLatin1String("table cell"))
        return m_lastFocus.parent();
    return m_lastFocus;
}

bool AtspiRig::waitForActiveWindow(const QString& name, int timeoutMs)
{
    return waitUntil([&] { return activeWindow().name() == name; }, timeoutMs);
}

bool AtspiRig::waitForFocus(const QString& role, const QString& name, int timeoutMs)
{
    return waitUntil(
        [&] {
            const Accessible f = focused();
            return f.name() == name && f.role() == role;
        },
        timeoutMs);
}

BusEvent AtspiRig::waitForEvent(const std::function<bool(const BusEvent&)>& match, int timeoutMs)
{
    BusEvent found;
    waitUntil(
        [&] {
            // Events already recorded before the wait also match, so call clearEvents before the
            // action whose event should be awaited.
            for (const BusEvent& e : std::as_const(m_events)) {
                if (match(e)) {
                    found = e;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

QString AtspiRig::eventLog() const
{
    QString out;
    // One line per event: type(detail1), role, "name", then the data.
    for (const BusEvent& e : m_events)
        out +=
            QStringLiteral("%1(%2) %3 \"%4\" %5\n").arg(e.type).arg(e.detail1).arg(e.sourceRole, e.sourceName, e.data);
    return out;
}
