#pragma once

#include <functional>

#include "app/widgets/select_button.h"

struct ServantMaster;
struct UserServantData;

/// A servant's portrait, with its attribute and the bonus that it enjoys. While it shows servant 7, journeys find it as
/// "#servant_7".
class ServantSelectButton final : public SelectButton {
public:
    explicit ServantSelectButton(float side = usualSide);

    /// Loose buttons for other screens, labelled with a level or with the name. They can be pressed only when they are
    /// given a callback.
    static ServantSelectButton& GetSelectButton(int servantId, int servantLv,
                                                std::function<void(int servantId, int servantLv)> clickCallback = {});
    static ServantSelectButton& GetSelectButton(int servantId, std::function<void(int servantId)> clickCallback = {});

    /// The pictures, the stars and the attribute.
    void SetServantImages(const ServantMaster& master);
    /// An owned servant, with its level and bonus.
    void SetSelectButtonData(const UserServantData& servant, bool isPlayChangeAnimation = false);
    void SetSelectButtonLvUpState(const UserServantData& servant);
    /// An empty frame of the deck, which cannot be pressed.
    void SetVacant();
    /// An empty slot that invites a press.
    void SetLocked();

    Handle<Label> addPerText;
    Handle<Image> attributeImage;

private:
    static ServantSelectButton& InstantiateSelectButton(int servantId, std::string label, std::function<void()> action);
};

/// Only the face on its backdrop, for crowded rows.
class ServantMiniIcon final : public Chainable<ServantMiniIcon, Widget> {
public:
    explicit ServantMiniIcon(float side = theme.icon);

    ServantMiniIcon& SetData(const ServantMaster& master);

private:
    Handle<Image> bgImage;
    Handle<Image> iconImage;
};
