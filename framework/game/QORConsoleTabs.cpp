// The console's "Res" window (the loaded resources by group) and
// "Profiles" window (the local profiles: choose, create, remove, rename,
// and sign the active one in).
#include "QORConsole.h"
#include "QORConsoleData.h"
#include "QORGame.h"
#include "QORProfiles.h"

#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "BraskResource.h"
#include "BraskResourceManager.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>

namespace QOR {

namespace {

// Sizes in bytes, with the closing zero included, so a name field holds up to 49 bytes of text and
// fewer characters once some take several bytes.
constexpr size_t kProfileNameBytes = 50;
constexpr size_t kOnlineFieldBytes = 100;

// Copies as much of `text` as fits, cut at a whole UTF-8 character.
void CopyToBuffer(char* buffer, size_t capacity, const Brask::String& text) {
    // One byte is kept back for the closing zero, so capacity must be at least 1.
    size_t length = std::min(size_t(text.getLength()), capacity - 1);
    // A byte of the form 10xxxxxx continues a character. With capacity 50 and a 60-byte text the
    // cut starts at 49; if bytes 48 to 50 are one character, byte 49 is a continuation, the cut
    // moves to 48 and the whole character is dropped. Text that fits skips the loop.
    while (length > 0 && length < size_t(text.getLength()) && (text.c_str()[length] & 0xC0) == 0x80)
        --length;
    std::memcpy(buffer, text.c_str(), length);
    buffer[length] = 0;
}

// Builds the list label for a profile: the bare name, or the name with server and login when an
// online account is attached.
Brask::String ProfileLine(const Profile& profile) {
    Brask::String line = profile.name;
    if (profile.onlineAccount) {
        Brask::String login = profile.onlineAccount->login;
        // ImGui reads "##" in a label as the start of a hidden ID part, so the signs are replaced
        // in this copy; the account keeps its own login.
        login.replaceAll("#", "X");
        line.AppendFormat(" (%s %s)", Brask::LoginServer::GetLoginServerURL(profile.onlineAccount->loginServerIndex).c_str(),
                          login.c_str());
    }
    return line;
}

// Gives the active profile a new account of the typed login on the account
// server chosen in the main window (only the password's digest is kept)
// and passes the profile to the game again.
void OnlineSignIn(Game& game, Profiles& profiles) {
    // ImGui keeps no text between frames, so both fields live in static buffers that last as long
    // as the program.
    static char login[kOnlineFieldBytes] = "";
    static char password[kOnlineFieldBytes] = "";
    ImGui::Separator();
    ImGui::TextUnformatted("Online");
    // The part after "##" is not displayed; it only gives the field its own ID.
    ImGui::InputText("Login##profileLogin", login, sizeof login);
    ImGui::InputText("Pass##profilePass", password, sizeof password, ImGuiInputTextFlags_Password);
    if (!ImGui::Button("Login"))
        return;
    Brask::Ptr<Profile> active = profiles.GetActiveProfile();
    if (!active)
        return;
    // A fresh account object replaces the profile's former one, so nothing is carried over from an
    // earlier login.
    Brask::Ptr<Brask::OnlineAccount> account = Brask::OnlineAccount::CreateEmpty();
    account->loginServerIndex = Brask::LoginServer::GetSelectedLoginServerIndex();
    account->SetLogin(login);
    account->hashedPassword = Brask::String(password).GetMD5();
    // The account must be attached before the two calls below, as both are handed the profile and
    // not the account.
    active->onlineAccount = account;
    game.DebugChangeProfile(*active);
    // Making the active profile active again changes nothing, so the game
    // would never sign the new account in: the connection is opened here.
    // The profiles are saved once the sign-in succeeds.
    if (Brask::NetClient* client = game.GetNetClient())
        client->OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(active.get()));
}

} // namespace

void ConsoleData::ResTab() {
    // EndTab is called below whether or not the tab is drawn, so no path may return before it.
    if (Console::BeginTab("Res", false)) {
        const Brask::ResourceManager* manager = Brask::ResourceManager::GetInstance();
        // The manager is tested in the loop condition: without one, the window stays empty.
        for (int group = 0; manager && group < Brask::ResourceGroup::kMaxGroups; ++group) {
            const std::vector<unsigned>& keys = manager->GetGroupKeys((unsigned char)group);
            if (keys.empty())
                continue;
            const char* name = Brask::ResourceGroup::GetGroupName((unsigned char)group);
            // The group number goes into the ID, so two headers with the same text, such as two
            // unnamed groups of equal size, still fold separately.
            ImGui::PushID(group);
            if (ImGui::CollapsingHeader(
                    Brask::String::Format("%s (%d assets)", name ? name : "?", int(keys.size())).c_str())) {
                // Resources are looked up only while the header is open, so folded groups cost no
                // lookups.
                for (unsigned key : keys) {
                    const Brask::Resource* resource = manager->Get(key, nullptr);
                    // The name goes through "%s" because a percent sign in it would otherwise be
                    // read as a format.
                    ImGui::Text("%s", resource ? resource->GetName().c_str() : "!!!MISSING!!!");
                }
            }
            ImGui::PopID();
        }
    }
    Console::EndTab();
}

void ConsoleData::ProfilesTab(Game& game) {
    // Shared by Create and Rename, and filled again when a profile is picked from the list.
    static char name[kProfileNameBytes] = "";
    if (Console::BeginTab("Profiles", false)) {
        Brask::Ptr<Profiles> profiles = game.GetProfiles();
        if (!profiles) {
            ImGui::TextUnformatted("No profiles");
        } else {
            // Read once before the list, so a click moves the highlight on the next frame.
            Brask::Ptr<Profile> active = profiles->GetActiveProfile();
            ImGui::BeginChild("profiles_list", ImVec2(200, 0), true);
            for (const Brask::Ptr<Profile>& profile : profiles->GetSortedProfiles()) {
                if (!profile)
                    continue;
                // The object's address serves as the ID, which keeps rows with the same text
                // apart.
                ImGui::PushID(profile.get());
                if (ImGui::Selectable(ProfileLine(*profile).c_str(), profile == active)) {
                    game.DebugChangeProfile(*profile);
                    CopyToBuffer(name, sizeof name, profile->name);
                }
                ImGui::PopID();
            }
            ImGui::EndChild();
            ImGui::SameLine();
            ImGui::BeginGroup();
            ImGui::BeginChild("profiles_actions", ImVec2(0, -ImGui::GetFrameHeightWithSpacing()));
            ImGui::TextUnformatted("Profile");
            ImGui::InputText("Name##profileName", name, sizeof name);
            // The button comes first in the condition because it must be drawn each frame; an
            // empty or already used name makes the click do nothing.
            if (ImGui::Button("Create") && name[0] && !profiles->GetProfile(name)) {
                Brask::Ptr<Profile> created = profiles->CreateEmptyProfileObject();
                created->name = name;
                profiles->AddProfile(created.get(), true);
            }
            // With a single profile the button is not offered, so one profile is left after a
            // removal.
            if (profiles->GetProfilesCount() >= 2) {
                ImGui::SameLine();
                if (ImGui::Button("Remove..."))
                    ImGui::OpenPopup("Remove?");
            }
            ImGui::SetNextWindowPos(ImVec2(100, 100));
            // BeginPopupModal has to run on each frame, and in the same window and ID level as
            // OpenPopup, or the popup would not be found.
            if (ImGui::BeginPopupModal("Remove?", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
                ImGui::TextUnformatted("Really remove the active profile?\n\n");
                ImGui::Separator();
                if (ImGui::Button("Yes", ImVec2(120, 0))) {
                    // Asked for again and not taken from the pointer above, since a click in the
                    // list may have changed the active profile during this frame.
                    if (Brask::Ptr<Profile> current = profiles->GetActiveProfile())
                        profiles->RemoveProfile(current->name);
                    ImGui::CloseCurrentPopup();
                }
                ImGui::SetItemDefaultFocus();
                ImGui::SameLine();
                if (ImGui::Button("No", ImVec2(120, 0)))
                    ImGui::CloseCurrentPopup();
                // ImGui wants EndPopup only when BeginPopupModal returned true, so it stays inside
                // the block.
                ImGui::EndPopup();
            }
            ImGui::SameLine();
            if (ImGui::Button("Rename")) {
                Brask::Ptr<Profile> current = profiles->GetActiveProfile();
                // An unchanged name is skipped, so clicking right after picking a profile does
                // nothing.
                if (current && current->name != Brask::String(name))
                    profiles->RenameProfile(current->name, name);
            }
            OnlineSignIn(game, *profiles);
            ImGui::EndChild();
            ImGui::EndGroup();
        }
    }
    Console::EndTab();
}

} // namespace QOR
