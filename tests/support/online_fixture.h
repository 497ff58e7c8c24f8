#pragma once

#include "engine/net/http_client.h"
#include "engine/scene/world.h"
#include "foundation/settings.h"
#include "support/rules_fixture.h"
#include "support/test_server.h"

/// A `RulesFixture` that talks to a real server.
class OnlineFixture : public RulesFixture {
protected:
    OnlineFixture() { Connect(); }

    void Restart() {
        RulesFixture::Restart();
        Connect();
    }

    /// Steps that many frames; a request is answered in the frame after it was sent.
    void Exchange(int frames = 10) {
        for (; frames > 0; --frames) {
            HttpClient::Instance().WaitUntilIdle();
            Pass(1.0s / 60);
        }
    }

    /// Ends the scene, before any request under way is answered.
    void LeaveScene() {
        World::Instance().RegisterScene("elsewhere", [] {});
        World::Instance().LoadScene("elsewhere");
        Pass(1.0s / 60);
    }

    TestServer server;

private:
    void Connect() {
        Settings& settings = Settings::Instance();
        settings.serverUrl = settings.contentUrl = settings.webUrl = server.Url();
    }
};
