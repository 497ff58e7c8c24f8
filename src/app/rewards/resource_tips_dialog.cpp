/*
 * Explains a resource in a dialog with a large icon, a name, a description and a close button. The
 * `Show` overloads differ in how they fill the icon and find the texts; they meet in `Present`,
 * which opens the dialog. `ResourceDetailDialogUtility::Open` decides whether a resource comes
 * here at all.
 */
#include "app/rewards/resource_tips_dialog.h"

#include "foundation/resources/resource_kind.h"

ResourceTipsDialog::ResourceTipsDialog() {
    AddHeader(icon = ResourceContainer::CreateInstance(ResourceContainer::SIZE::LARGE));
    sheet->Gap(theme.gap);
}

void ResourceTipsDialog::Show(const ResourceTableMaster& row) {
    // Details are off, so a tap on this icon cannot open the same dialog again on top.
    icon->SetResourceTableData(row, false);
    Present(ResourceTableMasterTable::GetName(row), ResourceTableMasterTable::GetDescription(row));
}

void ResourceTipsDialog::Show(int materialId) {
    const ResourceKind material = ResourceKind::Of("MATERIAL", materialId);
    icon->SetMaterialData(materialId);
    Present(material.name(), material.description());
}

void ResourceTipsDialog::Show(GameMoney::TYPE currency, std::string title, std::string body) {
    icon->SetGameMoneyData(currency);
    Present(std::move(title), std::move(body));
}

void ResourceTipsDialog::Present(std::string title, std::string body) {
    SetDataSingleButtonDialog(std::move(title), std::move(body), Text("UI_BUTTON_CLOSE")).Show();
}

void ResourceDetailDialogUtility::Open(const ResourceTableMaster& row) {
    // A kind that brings its own `showDetail` takes precedence; an empty one falls through to the
    // tips.
    if (const auto showDetail = ResourceKind::Of(row.resource_type, row.resource_type_arg).showDetail) {
        showDetail();
    } else {
        Spawn<ResourceTipsDialog>().Show(row);
    }
}
