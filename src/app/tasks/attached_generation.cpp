#include "app/tasks/attached_generation.hpp"

namespace tellura::app {

namespace {

// A plain holder: no meta-object of its own, so it is found by its name and type, not by qobject_cast.
class GenerationHolder : public QObject {
public:
    explicit GenerationHolder(QObject* parent)
        : QObject(parent)
    {
    }
    LoadGeneration generation;
};

} // namespace

LoadGeneration& attached_generation(QObject& owner, const QString& key)
{
    const QString name = QStringLiteral("tellura.generation.") + key;
    for (QObject* child : owner.children()) {
        if (child->objectName() != name)
            continue;
        if (auto* holder = dynamic_cast<GenerationHolder*>(child))
            return holder->generation;
    }
    auto* holder = new GenerationHolder(&owner);
    holder->setObjectName(name);
    return holder->generation;
}

} // namespace tellura::app
