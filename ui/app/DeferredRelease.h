#pragma once

#include <QObject>

#include <memory>
#include <utility>
#include <vector>

// Lets go of controllers that a view may still be bound to only after the view has let go
// of them. A view told that its list changed deletes its old rows later, on the event loop;
// a controller freed before then turns the rows' bindings to it into null. The release is
// posted after the rows' deletion, so it comes after it.
template <typename Controller>
void releaseAfterViews(std::vector<std::shared_ptr<Controller>> controllers) {
    if (controllers.empty()) {
        return;
    }
    auto* holder = new QObject();
    QObject::connect(holder, &QObject::destroyed, [held = std::move(controllers)] {});
    holder->deleteLater();
}
