// 0 is grey, 1 changes nothing, 2 is twice as vivid.
precision highp float;
uniform sampler2D u_texture;
uniform float u_saturation;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    vec3 grey = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    gl_FragColor = vec4(clamp(mix(grey, color.rgb, u_saturation), 0.0, color.a), color.a);
}
