/*
 * A filter on the window decides each drag from its data: a drag is accepted only when localFile()
 * finds exactly one local file, so a refusal shows while the pointer is still moving. On drop it
 * hands that path to the stored callback. openOnDrop() turns drops on and parents the filter to
 * the window, so the filter lives and dies with it.
 */
#include "platform/DroppedFile.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace DroppedFile
{

namespace
{

class DropFilter : public QObject
{
public:
    DropFilter(QWidget* window, std::function<void(const QString&)> open) : QObject(window), m_open(std::move(open)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (localFile(drag->mimeData()).isEmpty())
                drag->ignore();
            else
                drag->acceptProposedAction();
            // True for both outcomes, so the window's own drag handlers cannot overturn the
            // decision made here.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = localFile(drop->mimeData());
            if (path.isEmpty())
                return QObject::eventFilter(watched, event);
            drop->acceptProposedAction();
            m_open(path);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    std::function<void(const QString&)> m_open;
};

} // namespace

QString localFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    // Two files, or one web address, give an empty string.
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    return urls.first().toLocalFile();
}

void openOnDrop(QWidget* window, std::function<void(const QString&)> open)
{
    window->setAcceptDrops(true);
    window->installEventFilter(new DropFilter(window, std::move(open)));
}

} // namespace DroppedFile
