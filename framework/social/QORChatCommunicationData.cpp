#include "QORChatCommunicationData.h"

namespace QOR {

const char* const ChatCommunicationData::CLASS_NAME = "ChatCommunicationData";

bool ChatCommunicationData::Is(const char* className) const { return className == CLASS_NAME || Brask::DataProvider::Is(className); }

} // namespace QOR
