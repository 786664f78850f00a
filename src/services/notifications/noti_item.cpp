/*
 * Works out when a template fires: with only `addHour` set, to 8, a call at 09:00 gives 08:00
 * tomorrow.
 */
#include "services/notifications/noti_item.h"

DateTime NotiItem::FireTime() const {
    const DateTime now = DateTime::Now();
    const DateTime time = fireInMinute > 0 || fireInSecond > 0
                              ? now.AddMinutes(fireInMinute).AddSeconds(fireInSecond)
                              : now.Date().AddDays(addDay).AddHours(addHour).AddMinutes(addMinute);
    return time < now ? time.AddDays(1) : time;
}
