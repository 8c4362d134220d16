# pemo_embed_resource(<folder library> <symbol> <file under resources/> COMPRESS|RAW)
