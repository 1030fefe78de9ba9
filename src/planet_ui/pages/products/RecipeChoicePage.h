#pragma once

#include "planet_ui/pages/products/ProductChoicePage.h"

class Button;

/// The choice of what a factory or a robotics centre makes. It takes effect when it is accepted.
class RecipeChoicePage : public ProductChoicePage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Button, m_AcceptButton)
    SCENE_FIELD(QString, m_OverviewKey, {})

    void Open() override;
    void GoBack() override;
    Q_INVOKABLE void AcceptChanges();

protected:
    RecipeChoicePage(EPageID pageID, EPageID detailsPage)
        : ProductChoicePage(pageID), m_DetailsPage(detailsPage) {}

    void ProductButtonClicked(EResourceType product) override;
    QString Overview(const QString& productName) const override;

private:
    const EPageID m_DetailsPage;
};
