-- wrk: the world record table 68, read as the game reads it.
wrk.method = "POST"
wrk.body = "gid=68"
wrk.headers["User-Agent"] = "VodurIziRezav"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
