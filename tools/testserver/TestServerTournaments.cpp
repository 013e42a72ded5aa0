// The account host's tournaments count of a user: POST
// "/api/tournamentsinfo/<user id>" answers {"count", "url", "interval"} as
// the "tournaments" command set them (count 0, no url, no interval at
// first), the same for every user.
#include "TestServer.h"

#include <cctype>
#include <memory>

namespace TestServer {

namespace {

struct TournamentsBook {
    Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
    Brask::Ptr<Brask::ConfigSequence> asked = new Brask::ConfigSequence(); // user ids in order
};

HttpAnswer tournamentsInfo(TournamentsBook& book, const HttpRequest& request)
{
    if (request.method != "POST")
        return ErrorAnswer(405, "tournaments info takes a POST");
    const std::string id = request.path.substr(std::string("/api/tournamentsinfo/").size());
    if (id.empty() || id.size() > 10)
        return ErrorAnswer(404, "no user id");
    for (char c : id)
        if (!std::isdigit((unsigned char)c))
            return ErrorAnswer(404, "no user id");
    book.asked->Add(new Brask::ConfigScalar(std::stoll(id)));
    return JsonAnswer(*book.answer);
}

} // namespace

void InstallTournamentsFeatures(Server& server)
{
    auto book = std::make_shared<TournamentsBook>();
    book->answer->Set("count", 0);
    // {count, url, interval: what later requests get; a key of null drops
    // it} -> {"asked": the user ids asked so far}
    server.OnControl("tournaments", [book](Brask::ConfigMapping& command) {
        for (const char* key : {"count", "url", "interval"}) {
            if (!command.HasKey(key))
                continue;
            Brask::Ptr<Brask::Config> value = command.GetValue(key);
            book->answer->Remove(key);
            if (!value || value->GetType() == Brask::Config::TYPE_NULL)
                continue;
            // The count and the interval are numbers in the answer.
            if (std::string(key) == "url")
                book->answer->Set(key, value->AsString());
            else
                book->answer->Set(key, value->AsInt());
        }
        Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
        answer->Set("ok", true);
        answer->Add("asked", book->asked.get());
        return JsonAnswer(*answer);
    });
    server.OnRoute("/api/tournamentsinfo/",
                   [book](const HttpRequest& request) { return tournamentsInfo(*book, request); });
}

} // namespace TestServer
