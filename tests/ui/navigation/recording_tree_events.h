/*
 * Test double for TreeEvents that stores each item activation with the reporting tree's control id
 * and answers tooltip requests from the tooltips table, logging each data value it was asked
 * about.
 */
#pragma once

#include "ui/navigation/navigation_tree.h"
#include "ui/navigation/tree_events.h"

#include <QHash>
#include <QList>

namespace morvek::ui {

// Keeps what the trees report and answers info-tip requests from a table.
class RecordingTreeEvents final : public TreeEvents {
public:
    struct Activation {
        int controlId = 0;
        config::TreeItemHandle item = config::kNoTreeItem;
        qsizetype data = -1;
    };

    void OnTreeItemActivated(NavigationTree& tree, config::TreeItemHandle item,
                             qsizetype data) override {
        activations.append(Activation{tree.ControlId(), item, data});
    }

    QString TreeItemTooltip(NavigationTree&, qsizetype data) override {
        tooltipRequests.append(data);
        // For data that is not in the table, QHash::value returns an empty QString.
        return tooltips.value(data);
    }

    // The activation data in the order it arrived, without the control ids and items.
    QList<qsizetype> ActivatedData() const {
        QList<qsizetype> data;
        for (const Activation& activation : activations) {
            data.append(activation.data);
        }
        return data;
    }

    QList<Activation> activations;
    QList<qsizetype> tooltipRequests;
    QHash<qsizetype, QString> tooltips;
};

} // namespace morvek::ui
