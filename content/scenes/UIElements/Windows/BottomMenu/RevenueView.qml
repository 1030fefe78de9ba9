import QtQuick
import Starstead

MenuPage {
    BM_GalacticRevenueService {
        m_TaxIncomeLabel: income.label
        m_TaxRateLabel: rate.label
    }
    StatCard {
        id: income
        icon: "topbar_icon_cash"
        key: "@B_Menu_TaxIncome"
        size: Theme.headingSize
    }
    StatCard {
        id: rate
        icon: "more_tax_income"
        key: "@B_Menu_TaxRate"
        size: Theme.headingSize
    }
}
